#pragma once
// The desktop support desk's screen, over everything: the FAQ list (the game's help pages in the
// player's language), one FAQ, a contact button once the player has read a FAQ, and the message
// screen where the player types a line and Send starts the conversation. Present makes one from its
// template for a display of the desk and answers the function that closes it.
#include "foundation/BaseSceneComponent.h"

#include "platform/supportdesk/LocalSupportDesk.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <array>
#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

class LocalSupportView : public BaseSceneComponent {
public:
    static constexpr const char* TemplatePath = "Online/SupportDesk";
    static constexpr const char* ItemTemplatePath = "Online/SupportFaqItem";
    // The help pages the game opens, in the list's order; each has "faq_<id>_q" and "faq_<id>_a" texts.
    static constexpr std::array<const char*, 6> FaqIds{"30", "31", "32", "194", "238", "311"};
    static constexpr std::size_t MaxMessageLength = 500;

    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::GameObject> faqsPanel;
    engine::Ref<engine::GameObject> faqList;
    engine::Ref<engine::Button> faqsContactButton;
    engine::Ref<engine::GameObject> faqPanel;
    engine::Ref<engine::Text> faqQuestion;
    engine::Ref<engine::Text> faqAnswer;
    engine::Ref<engine::Button> faqContactButton;
    engine::Ref<engine::GameObject> messagePanel;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Button> sendButton;
    engine::Ref<engine::GameObject> sentPanel;
    template <class V> void Fields(V& v) {
        v("closeButton", closeButton);
        v("backButton", backButton);
        v("faqsPanel", faqsPanel);
        v("faqList", faqList);
        v("faqsContactButton", faqsContactButton);
        v("faqPanel", faqPanel);
        v("faqQuestion", faqQuestion);
        v("faqAnswer", faqAnswer);
        v("faqContactButton", faqContactButton);
        v("messagePanel", messagePanel);
        v("messageText", messageText);
        v("sendButton", sendButton);
        v("sentPanel", sentPanel);
    }

    static std::function<void()> Present(const platform::SupportDisplay& display,
                                         platform::LocalSupportDesk::ScreenEvents events);
    // The message after a piece of typed text ("\b" erases the last character), within the length cap.
    static std::string Typed(std::string message, const std::string& typed);

    void Start() override;
    void OnDestroy() override;

private:
    enum class Page { Faqs, Faq, Message, Sent };
    void ShowPage(Page page);
    void OpenFaq(const std::string& id);
    void RefreshMessage();
    void Back();
    void Close();

    platform::SupportDisplay display_;
    platform::LocalSupportDesk::ScreenEvents events_;
    Page page_ = Page::Faqs;
    bool fromList_ = false;
    bool viewedFaq_ = false;
    std::string message_;
    engine::EventToken textToken_ = 0;
};
