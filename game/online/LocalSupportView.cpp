/*
 * Shows the support desk's pages on one screen object and reports back through the callbacks it is
 * handed. Present stores the display and the callbacks, then Start wires the buttons, fills the
 * FAQ list and picks the first page. Page changes go through ShowPage, which switches the panels
 * and recomputes which buttons show from viewedFaq_ and fromList_, so those flags must be set
 * before it runs. Typed text gathers in message_ until Send hands it over. The closed callback is
 * taken out of events_ before it is called, so Close followed by OnDestroy reports the end once.
 */
#include "online/LocalSupportView.h"

#include "foundation/text/StringTable.h"
#include "ui/GameComponents.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/ObjectTemplate.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

// Switches the button's whole object, so a hidden button also loses its label and its place on the
// page.
void SetActive(const engine::Ref<engine::Button>& button, bool active) {
    if (engine::Button* b = button.Get()) b->gameObject()->SetActive(active);
}

// A missing text reads as an empty string, which Back relies on to detect a FAQ with no question.
std::string Text(const std::string& id) {
    return StringTable::Get(id).value_or(std::string());
}

// The ids are C strings, but comparing them with a std::string compares the characters, not the
// pointers.
bool Known(const std::string& id) {
    return std::find(LocalSupportView::FaqIds.begin(), LocalSupportView::FaqIds.end(), id) !=
           LocalSupportView::FaqIds.end();
}

} // namespace

std::function<void()> LocalSupportView::Present(const platform::SupportDisplay& display,
                                                platform::LocalSupportDesk::ScreenEvents events) {
    GameComponents::Register();
    engine::GameObject* object = engine::ObjectTemplate::Instantiate(TemplatePath, nullptr);
    auto* view = object ? object->GetComponent<LocalSupportView>() : nullptr;
    if (!view) {
        engine::Debug::LogError("[LocalSupportView] The support screen can't be made");
        if (object) engine::GameObject::Destroy(object);
        // On failure the session ends before Present returns, and the function returned is empty,
        // so a caller must test it before calling it.
        if (events.closed) events.closed();
        return {};
    }
    // Start chooses the first page from display_, so it has to be in place before Start runs.
    view->display_ = display;
    view->events_ = std::move(events);
    engine::Ref<LocalSupportView> ref(view);
    // Holds a Ref instead of the raw pointer, so calling this after the screen has gone does
    // nothing.
    return [ref] {
        if (LocalSupportView* v = ref.Get()) v->Close();
    };
}

// Works through typed in runs between backspaces: "ab" with "c\bd" typed becomes "abc", then "ab",
// then "abd". Line breaks are dropped, and the cap counts bytes, not characters.
std::string LocalSupportView::Typed(std::string message, const std::string& typed) {
    for (std::size_t at = 0; at < typed.size();) {
        if (typed[at] == '\b') {
            // Erase one whole character, however many bytes it takes.
            while (!message.empty() && (static_cast<unsigned char>(message.back()) & 0xC0) == 0x80)
                message.pop_back();
            if (!message.empty()) message.pop_back();
            ++at;
            continue;
        }
        std::size_t next = typed.find('\b', at);
        std::string piece = typed.substr(at, next == std::string::npos ? std::string::npos : next - at);
        for (char c : piece)
            if (c != '\n' && c != '\r' && message.size() < MaxMessageLength) message += c;
        at = next == std::string::npos ? typed.size() : next;
    }
    // A cap that cut a character in two drops its first bytes too.
    while (!message.empty() && (static_cast<unsigned char>(message.back()) & 0x80) != 0) {
        std::size_t start = message.size() - 1;
        while (start > 0 && (static_cast<unsigned char>(message[start]) & 0xC0) == 0x80)
            --start;
        unsigned char lead = static_cast<unsigned char>(message[start]);
        // The lead byte tells how many bytes the character needs. With 499 bytes held and a
        // two-byte character typed, only its lead byte fits; one byte present is less than two, so
        // the message goes back to 499. A complete last character ends the loop.
        std::size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (message.size() - start >= need) break;
        message.resize(start);
    }
    return message;
}

void LocalSupportView::Start() {
    BaseSceneComponent::Start();
    if (closeButton) closeButton->onClick.Subscribe([this] { Close(); });
    if (backButton) backButton->onClick.Subscribe([this] { Back(); });
    auto contact = [this] { ShowPage(Page::Message); };
    if (faqsContactButton) faqsContactButton->onClick.Subscribe(contact);
    if (faqContactButton) faqContactButton->onClick.Subscribe(contact);
    if (sendButton)
        sendButton->onClick.Subscribe([this] {
            // Repeats the rule RefreshMessage applies to the button, so an empty message can't be
            // sent even if the click arrives.
            if (message_.empty()) return;
            if (events_.send) events_.send(message_);
            message_.clear();
            ShowPage(Page::Sent);
        });
    if (engine::GameObject* list = faqList.Get())
        for (const char* id : FaqIds) {
            engine::GameObject* item = engine::ObjectTemplate::Instantiate(ItemTemplatePath, list);
            if (!item) continue;
            item->Name(std::string("Faq") + id);
            if (auto* label = item->GetComponentInChildren<engine::Text>(true))
                label->text = Text(std::string("faq_") + id + "_q");
            if (auto* button = item->GetComponent<engine::Button>())
                button->onClick.Subscribe([this, faq = std::string(id)] {
                    // Set before OpenFaq, whose ShowPage call reads it to offer Back. A FAQ opened
                    // directly by the desk leaves it false and has no list to go back to.
                    fromList_ = true;
                    OpenFaq(faq);
                });
        }
    // The input object outlives this screen and the handler captures this, so the token is kept
    // for OnDestroy to unsubscribe.
    textToken_ = engine::Input::Instance()->onTextInput.Subscribe([this](const std::string& typed) {
        if (page_ != Page::Message) return;
        message_ = Typed(std::move(message_), typed);
        RefreshMessage();
    });
    using Kind = platform::SupportDisplay::Kind;
    // A single FAQ whose id isn't in FaqIds falls through to the list.
    if (display_.kind == Kind::Conversation)
        ShowPage(Page::Message);
    else if (display_.kind == Kind::SingleFaq && Known(display_.id))
        OpenFaq(display_.id);
    else
        ShowPage(Page::Faqs);
}

void LocalSupportView::OnDestroy() {
    engine::Input::Instance()->onTextInput.Unsubscribe(textToken_);
    // Torn down with the scene: the desk still hears the end of the session.
    if (auto closed = std::exchange(events_.closed, nullptr)) closed();
    BaseSceneComponent::OnDestroy();
}

void LocalSupportView::ShowPage(Page page) {
    page_ = page;
    SetActive(faqsPanel, page == Page::Faqs);
    SetActive(faqPanel, page == Page::Faq);
    SetActive(messagePanel, page == Page::Message);
    SetActive(sentPanel, page == Page::Sent);
    // Contact comes after the player has read a FAQ.
    const bool contactAfterFaqs =
        display_.config.value("enableContactUs", std::string()) == "AFTER_VIEWING_FAQS";
    // Worked out again at each page change, so the button appears on the list once the player
    // comes back from a FAQ. The contact button on the FAQ page itself isn't held back.
    SetActive(faqsContactButton, !contactAfterFaqs || viewedFaq_);
    SetActive(backButton, page == Page::Message || (page == Page::Faq && fromList_));
    if (page == Page::Message) RefreshMessage();
}

void LocalSupportView::OpenFaq(const std::string& id) {
    viewedFaq_ = true;
    if (engine::Text* q = faqQuestion.Get()) q->text = Text("faq_" + id + "_q");
    if (engine::Text* a = faqAnswer.Get()) a->text = Text("faq_" + id + "_a");
    ShowPage(Page::Faq);
}

void LocalSupportView::RefreshMessage() {
    if (engine::Text* t = messageText.Get()) {
        // What the player typed shows as typed: a "<b>" in a message is not markup.
        t->richText = false;
        t->text = message_.empty() ? Text("support_message_hint") : message_ + "|";
    }
    if (engine::Button* send = sendButton.Get()) send->Interactable(!message_.empty());
}

void LocalSupportView::Back() {
    // From the message page, return to the FAQ last read, whose texts are still in its panel.
    // Without one, or with an empty question, go to the list.
    if (page_ == Page::Message && viewedFaq_ && faqQuestion && !faqQuestion->text.empty())
        ShowPage(Page::Faq);
    else
        ShowPage(Page::Faqs);
}

void LocalSupportView::Close() {
    // Moved to a local first: OnDestroy then finds no callback to call, and the call after Destroy
    // needs no member of this view.
    auto closed = std::exchange(events_.closed, nullptr);
    engine::GameObject::Destroy(gameObject());
    if (closed) closed();
}
