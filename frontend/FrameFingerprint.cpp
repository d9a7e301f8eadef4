/*
 * Reduces a frame's draw list to one 64-bit number. OfItem hashes what affects one item's look,
 * Items does so for a whole list, and Of hashes those shares in order. A new property that changes
 * how a graphic is drawn must be added to OfItem, or a change to it alone leaves the fingerprint
 * as it was.
 */
#include "frontend/FrameFingerprint.h"

#include "engine/fx/ParticleEmitter.h"
#include "engine/image/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace frontend {

namespace {

// FNV-1a, 64 bits
class Hash {
public:
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            value_ ^= p[i];
            value_ *= 1099511628211ull;
        }
    }
    // Hashes the raw bytes of the value, so it suits plain numbers, enums and pointers. A
    // std::string would match this template and have its object hashed instead of its text, which
    // is why callers convert to string_view.
    template <class T> void Add(const T& v) { Bytes(&v, sizeof v); }
    void Add(std::string_view s) {
        // The length goes first so neighbouring strings can't run together: "ab", "c" and "a",
        // "bc" hash differently.
        Add(s.size());
        Bytes(s.data(), s.size());
    }
    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 14695981039346656037ull;
};

// A colour channel as the renderer draws it.
std::uint8_t Level(float v) {
    // Clamps, then rounds to the nearest level: 0.5 gives 128, and 0.001 gives 0 and so counts as
    // invisible.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

} // namespace

std::uint64_t FrameFingerprint::OfItem(const engine::DrawItem& item) {
    Hash h;
    h.Add(item.graphic);
    const std::uint8_t alpha = Level(item.color.a);
    h.Add(alpha);
    if (alpha == 0) return h.Value(); // draws nothing, wherever it is
    for (const auto& c : item.corners) {
        h.Add(c.x);
        h.Add(c.y);
    }
    h.Add(Level(item.color.r));
    h.Add(Level(item.color.g));
    h.Add(Level(item.color.b));
    h.Add(item.clipped);
    // The rectangle counts only while clipping is on; leftover values in an unclipped item change
    // nothing.
    if (item.clipped) {
        h.Add(item.clip.x);
        h.Add(item.clip.y);
        h.Add(item.clip.width);
        h.Add(item.clip.height);
    }
    // Kind() picks the cast, so it must match the graphic's real class. An item without a graphic
    // is treated as Empty.
    switch (item.graphic ? item.graphic->Kind() : engine::GraphicKind::Empty) {
    case engine::GraphicKind::Image: {
        const auto* image = static_cast<const engine::Image*>(item.graphic);
        h.Add(std::string_view(image->sprite.name));
        h.Add(image->type);
        h.Add(image->fillMethod);
        h.Add(image->fillOrigin);
        h.Add(image->fillAmount);
        h.Add(image->preserveAspect);
        break;
    }
    case engine::GraphicKind::RawImage: {
        const auto* raw = static_cast<const engine::RawImage*>(item.graphic);
        h.Add(raw->texture.get());
        h.Add(raw->texture ? raw->texture->Version() : std::uint64_t{0}); // the same picture with new pixels
        h.Add(raw->uvRect.x);
        h.Add(raw->uvRect.y);
        h.Add(raw->uvRect.width);
        h.Add(raw->uvRect.height);
        break;
    }
    case engine::GraphicKind::Text: {
        const auto* text = static_cast<const engine::Text*>(item.graphic);
        h.Add(std::string_view(text->text));
        h.Add(std::string_view(text->font));
        // What the best-fit size comes from, not the size (finding it lays the text out many times over).
        h.Add(text->fontSize);
        h.Add(text->bestFit);
        // The limits and the rect's size matter only to best fit, so changing them on fixed-size
        // text causes no difference.
        if (text->bestFit) {
            h.Add(text->minSize);
            h.Add(text->maxSize);
            const engine::RectTransform* rt = text->rectTransform();
            engine::Vector2 size = rt ? rt->Size() : engine::Vector2{};
            h.Add(size.x);
            h.Add(size.y);
        }
        h.Add(text->alignment);
        h.Add(text->richText);
        h.Add(text->lineSpacing);
        h.Add(text->horizontalOverflow);
        h.Add(text->verticalOverflow);
        break;
    }
    case engine::GraphicKind::Particles: {
        const auto* emitter = static_cast<const engine::ParticleEmitter*>(item.graphic);
        h.Add(std::string_view(emitter->sprite.name));
        for (const auto& p : emitter->Particles()) {
            engine::Color c = item.color * p.color;
            // Uses the item's colour times the particle's, so a faint particle in a faded emitter
            // can round to level 0 and drop out.
            if (Level(c.a) == 0 || p.size <= 0) continue; // not drawn
            h.Add(p.centre.x);
            h.Add(p.centre.y);
            h.Add(p.size);
            h.Add(Level(c.r));
            h.Add(Level(c.g));
            h.Add(Level(c.b));
            h.Add(Level(c.a));
        }
        break;
    }
    case engine::GraphicKind::Empty:
        break;
    }
    return h.Value();
}

std::uint64_t FrameFingerprint::Of(const std::vector<engine::DrawItem>& items) {
    return Of(Items(items));
}

std::vector<std::uint64_t> FrameFingerprint::Items(const std::vector<engine::DrawItem>& items) {
    std::vector<std::uint64_t> shares(items.size());
    // Share i belongs to item i, so two lists of shares can be compared item by item.
    for (std::size_t i = 0; i < items.size(); ++i)
        shares[i] = OfItem(items[i]);
    return shares;
}

// The order of shares matters: swapping two different items changes the result, as it can change
// which one is drawn on top.
std::uint64_t FrameFingerprint::Of(const std::vector<std::uint64_t>& shares) {
    Hash h;
    h.Add(shares.size());
    for (std::uint64_t share : shares)
        h.Add(share);
    return h.Value();
}

} // namespace frontend
