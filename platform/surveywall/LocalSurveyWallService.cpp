/*
 * Plays the survey partner from sample data and keeps its side in one JSON file. Configure loads
 * the sample once; Open then puts up the wall for one placement, and taps or direct calls lead
 * through StartSurvey, ShowQuestion, Answer and Finish back to the list. Finish writes the reward
 * to the file, and DeliverPending, run after Configure and after Close, takes it out again and
 * hands it to the game. A position on the wall reaches its survey through listed_, while finished_
 * is indexed by the position itself. Handler calls are queued with Later.
 */
#include "platform/surveywall/LocalSurveyWallService.h"

#include "engine/core/Debug.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/Resources.h"
#include "engine/ui/ObjectTemplate.h"
#include "engine/ui/Text.h"
#include "platform/records/JsonNumbers.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <utility>

namespace platform {

namespace {

// The most one reward pays, as with every grant from outside the game.
constexpr int MaxReward = 100000;

void SetText(engine::GameObject* object, const std::string& text) {
    PartnerOverlay::SetText(object, text);
}

void Clear(engine::GameObject* parent) {
    if (!parent) return;
    for (engine::GameObject* child : parent->Children())
        engine::GameObject::Destroy(child);
}

// Only the first occurrence is replaced, and a text without the mark comes back unchanged: "{0}
// min" with mark "{0}" and value "5" gives "5 min".
std::string Replace(std::string text, const std::string& mark, const std::string& value) {
    if (auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
    return text;
}

} // namespace

LocalSurveyWallService::LocalSurveyWallService(std::filesystem::path file, engine::Player* player)
    : file_(std::move(file)) {
    wall_.Attach(player, [this] { OnTaps(); });
}

std::filesystem::path LocalSurveyWallService::DefaultFile() {
    return engine::Folders::PersistentDataPath() / "SurveyWall.json";
}

// Entries that lack what the wall needs are left out and the rest kept. A missing asset gives an
// empty Sample, with which Configure announces no placement and Open does nothing.
LocalSurveyWallService::Sample LocalSurveyWallService::LoadSample() {
    Sample sample;
    auto json = engine::Resources::LoadJson("Partners", SampleAsset);
    if (!json || !json->is_object()) {
        engine::Debug::LogWarning("[LocalSurveyWallService] No sample surveys; no placement gets ready");
        return sample;
    }
    sample.title = PartnerText(*json, "title");
    sample.eventTitle = PartnerText(*json, "eventTitle");
    sample.start = PartnerText(*json, "start");
    sample.done = PartnerText(*json, "done");
    sample.minutes = PartnerText(*json, "minutes");
    sample.progress = PartnerText(*json, "progress");
    if (json->contains("placements") && (*json)["placements"].is_array())
        for (const auto& p : (*json)["placements"])
            if (p.is_object() && p.value("identifier", "") != "")
                sample.placements.push_back({p.value("identifier", ""), p.value("currency", "")});
    if (json->contains("surveys") && (*json)["surveys"].is_array())
        for (const auto& s : (*json)["surveys"]) {
            if (!s.is_object()) continue;
            Survey survey;
            survey.minutes = IntMember(s, "minutes", 0, 0, 24 * 60);
            // A currency whose amount yields no integer is left out; Record and Open then count it
            // as 0.
            if (s.contains("reward") && s["reward"].is_object())
                for (const auto& [currency, amount] : s["reward"].items())
                    if (auto value = ClampedInteger(amount, 0, MaxReward))
                        survey.reward[currency] = static_cast<int>(*value);
            survey.text = PartnerText(s, "text");
            if (s.contains("questions") && s["questions"].is_array())
                for (const auto& q : s["questions"]) {
                    if (!q.is_object() || !q.contains("answers") || !q["answers"].is_array()) continue;
                    Question question{PartnerText(q, "text"), {}};
                    for (const auto& a : q["answers"])
                        question.answers.push_back(PartnerText(a));
                    // A question without answers would show no button to go on with, so it is
                    // dropped.
                    if (!question.answers.empty()) survey.questions.push_back(std::move(question));
                }
            // Surveys left without questions go too, so StartSurvey can show question 0 without a
            // check.
            if (!survey.questions.empty()) sample.surveys.push_back(std::move(survey));
        }
    return sample;
}

// ---- Answers ----

void LocalSurveyWallService::Later(int frames, std::function<void()> deliver) {
    // Even a delay of 0 waits one frame, so a handler that calls back into the service finds the
    // queuing call finished.
    due_.Later(std::max(frames, 1), std::move(deliver));
}

const LocalSurveyWallService::Placement* LocalSurveyWallService::Find(const std::string& identifier) const {
    // The pointer leads into sample_, which Configure fills once, so it stays valid after that. An
    // unknown identifier gives null.
    for (const auto& p : sample_.placements)
        if (p.identifier == identifier) return &p;
    return nullptr;
}

// Sums up the sample for one placement, in its currency. A survey that does not pay in that
// currency counts as 0: payouts of 50, none and 20 give a minimum of 0 and a maximum of 50.
SurveyPlacement LocalSurveyWallService::Record(const Placement& placement) const {
    SurveyPlacement record;
    record.identifier = placement.identifier;
    record.isSurveyWallAvailable = !sample_.surveys.empty();
    record.isEventAvailable = record.isSurveyWallAvailable;
    record.eventCount = record.isEventAvailable ? 1 : 0;
    bool first = true;
    for (const auto& survey : sample_.surveys) {
        const auto found = survey.reward.find(placement.currency);
        const int payout = found == survey.reward.end() ? 0 : found->second;
        // The first survey sets the minimum outright; comparing it with the record's starting
        // value could leave a minimum that no survey has.
        record.minPayout = first ? payout : std::min(record.minPayout, payout);
        record.maxPayout = std::max(record.maxPayout, payout);
        record.minSurveyLength = first ? survey.minutes : std::min(record.minSurveyLength, survey.minutes);
        record.maxSurveyLength = std::max(record.maxSurveyLength, survey.minutes);
        first = false;
    }
    return record;
}

void LocalSurveyWallService::Configure(const std::string&) {
    // Only the first call counts: loading again would replace sample_ while an open wall still
    // refers to it.
    if (configured_) return;
    configured_ = true;
    sample_ = LoadSample();
    // configured_ and sample_ are already set, so Open works before these frames have passed.
    // Placements are announced first, then the rewards an earlier run left in the file.
    Later(ReadyFrames, [this] {
        for (const auto& placement : sample_.placements)
            if (handlers.placementReady) handlers.placementReady(Record(placement));
        DeliverPending();
    });
}

void LocalSurveyWallService::SetUniqueUserIdentifier(const std::string& id) {
    // The whole file is read and written back, so the waiting rewards and the transaction count
    // beside the id are kept.
    Partner partner = Read();
    partner.userId = id;
    if (!Write(partner))
        engine::Debug::LogWarning("[LocalSurveyWallService] " + file_.filename().string() +
                                  " could not be written");
}

void LocalSurveyWallService::DeliverPending() {
    Partner partner = Read();
    if (partner.pending.empty()) return;
    // The rewards leave the file before the game gets them. Handing them over first would pay them
    // again on the next call if the write then failed.
    const std::vector<SurveyReward> rewards = std::exchange(partner.pending, {});
    if (!Write(partner)) return; // still there for the next time
    if (handlers.rewardCollection) handlers.rewardCollection(rewards);
}

// ---- The wall ----

void LocalSurveyWallService::Open(const std::string& identifier, bool event) {
    const Placement* placement = configured_ ? Find(identifier) : nullptr;
    // A refused request ends silently, with no handler called. The check for surveys also lets an
    // event take sample survey 0 below.
    if (!placement || wall_.IsOpen() || sample_.surveys.empty()) return;
    if (!wall_.Open(WallTemplate)) return;
    shown_ = identifier;
    event_ = event;
    // Each opening starts afresh: surveys finished last time can be taken again, and one left half
    // answered at closing is forgotten when survey_ goes back to -1.
    listed_.clear();
    for (std::size_t i = 0; i < (event ? 1 : sample_.surveys.size()); ++i)
        listed_.push_back(i);
    finished_.assign(listed_.size(), false);
    survey_ = -1;
    SetText(wall_.Find("Panel/Title"), event ? sample_.eventTitle : sample_.title);
    const bool tokens = placement->currency == "Tokens";
    if (engine::GameObject* list = wall_.Find("Panel/List"))
        for (std::size_t i = 0; i < listed_.size(); ++i) {
            const Survey& survey = sample_.surveys[listed_[i]];
            engine::GameObject* row = engine::ObjectTemplate::Instantiate(SurveyTemplate, list);
            if (!row) break;
            // The name carries the position on the wall. ShowList and OnTaps find the row by it,
            // so all three must build it alike.
            row->Name("Survey" + std::to_string(i));
            const auto reward = survey.reward.find(placement->currency);
            SetText(row->Find("Text"), survey.text);
            SetText(row->Find("Length"), Replace(sample_.minutes, "{0}", std::to_string(survey.minutes)));
            SetText(row->Find("Amount"), std::to_string(reward == survey.reward.end() ? 0 : reward->second));
            if (auto* icon = row->Find("Token")) icon->SetActive(tokens);
            if (auto* icon = row->Find("Coin")) icon->SetActive(!tokens);
            SetText(row->Find("Start/Label"), sample_.start);
            SetText(row->Find("Done"), sample_.done);
        }
    ShowList();
    // The record is copied now, but the handler is looked up when the frame comes, so one replaced
    // in between is the one called.
    Later(1, [this, record = Record(*placement), event] {
        auto& handler = event ? handlers.eventOpened : handlers.surveyWallOpened;
        if (handler) handler(record);
    });
}

void LocalSurveyWallService::ShowList() {
    if (auto* list = wall_.Find("Panel/List")) list->SetActive(true);
    if (auto* question = wall_.Find("Panel/Question")) question->SetActive(false);
    for (std::size_t i = 0; i < finished_.size(); ++i)
        if (engine::GameObject* row = wall_.Find("Panel/List/Survey" + std::to_string(i))) {
            if (auto* start = row->Find("Start")) start->SetActive(!finished_[i]);
            if (auto* done = row->Find("Done")) done->SetActive(finished_[i]);
        }
}

void LocalSurveyWallService::ShowQuestion() {
    // Needs survey_ at 0 or above and question_ inside the survey; StartSurvey and Answer see to
    // both before calling.
    const Survey& survey = sample_.surveys[listed_[static_cast<std::size_t>(survey_)]];
    const Question& question = survey.questions[question_];
    if (auto* list = wall_.Find("Panel/List")) list->SetActive(false);
    if (auto* panel = wall_.Find("Panel/Question")) panel->SetActive(true);
    SetText(wall_.Find("Panel/Title"), survey.text);
    // question_ counts from 0 and the text from 1: question_ 1 in a survey of 3 questions fills in
    // 2 and 3.
    SetText(wall_.Find("Panel/Question/Progress"),
            Replace(Replace(sample_.progress, "{0}", std::to_string(question_ + 1)), "{1}",
                    std::to_string(survey.questions.size())));
    SetText(wall_.Find("Panel/Question/Text"), question.text);
    engine::GameObject* answers = wall_.Find("Panel/Question/Answers");
    // The old buttons go first, as the new ones use the same names, Answer0 and up.
    Clear(answers);
    if (!answers) return;
    for (std::size_t i = 0; i < question.answers.size(); ++i)
        if (engine::GameObject* button = engine::ObjectTemplate::Instantiate(AnswerTemplate, answers)) {
            button->Name("Answer" + std::to_string(i));
            SetText(button->Find("Label"), question.answers[i]);
        }
}

void LocalSurveyWallService::StartSurvey(std::size_t survey) {
    // The argument is a position on the wall. Refusing a finished survey keeps it from being
    // rewarded twice in one opening.
    if (!wall_.IsOpen() || survey_ >= 0 || survey >= listed_.size() || finished_[survey]) return;
    survey_ = static_cast<int>(survey);
    question_ = 0;
    ShowQuestion();
}

void LocalSurveyWallService::Answer(std::size_t answer) {
    if (!wall_.IsOpen() || survey_ < 0) return;
    const Survey& survey = sample_.surveys[listed_[static_cast<std::size_t>(survey_)]];
    // The chosen answer is not stored; it only has to exist.
    if (answer >= survey.questions[question_].answers.size()) return;
    // With 3 questions, answers at question_ 0 and 1 show the next one; the answer at 2 raises it
    // to 3 and finishes the survey.
    if (++question_ < survey.questions.size()) {
        ShowQuestion();
        return;
    }
    Finish();
}

void LocalSurveyWallService::Finish() {
    // Setting survey_ back to -1 ends the question view for OnTaps, which then reads the list rows
    // again.
    const std::size_t position = static_cast<std::size_t>(std::exchange(survey_, -1));
    const Survey& survey = sample_.surveys[listed_[position]];
    const Placement* placement = Find(shown_);
    // Without a placement this is end(), so the block below, which reads the placement's currency,
    // is skipped.
    const auto reward = placement ? survey.reward.find(placement->currency) : survey.reward.end();
    if (reward != survey.reward.end() && reward->second > 0) {
        // The partner records the reward at once: it outlives the game from here on.
        Partner partner = Read();
        SurveyReward earned;
        // The count lives in the file, so numbering goes on across launches: a stored 4 gives
        // "local-5". At the largest int it stays put instead of overflowing.
        if (partner.transactions < std::numeric_limits<int>::max()) ++partner.transactions;
        earned.transactionIdentifier = "local-" + std::to_string(partner.transactions);
        earned.placementIdentifier = shown_;
        earned.currencyName = placement->currency;
        earned.amount = reward->second;
        partner.pending.push_back(earned);
        if (!Write(partner))
            engine::Debug::LogWarning("[LocalSurveyWallService] The finished survey could not be recorded");
    }
    finished_[position] = true;
    SetText(wall_.Find("Panel/Title"), event_ ? sample_.eventTitle : sample_.title);
    ShowList();
}

void LocalSurveyWallService::Close() {
    if (!wall_.IsOpen()) return;
    wall_.Close();
    const Placement* placement = Find(shown_);
    if (!placement) return;
    // The event flag is copied because another wall may open before this runs. The game hears of
    // the dismissal first and gets the rewards after it, in the same frame.
    Later(1, [this, record = Record(*placement), event = event_] {
        auto& handler = event ? handlers.eventDismissed : handlers.surveyWallDismissed;
        if (handler) handler(record);
        DeliverPending();
    });
    // The placement has surveys again a moment later.
    Later(ReadyFrames, [this, record = Record(*placement)] {
        if (handlers.placementReady) handlers.placementReady(record);
    });
    shown_.clear();
}

void LocalSurveyWallService::OnTaps() {
    // Close is tested first because it works in both views. Each call handles one tap at most,
    // since an action changes the view the remaining lookups are about.
    if (wall_.Tapped(wall_.Find("Close"))) {
        Close();
        return;
    }
    if (survey_ >= 0) {
        engine::GameObject* answers = wall_.Find("Panel/Question/Answers");
        const std::size_t count = answers ? answers->ChildCount() : 0;
        for (std::size_t i = 0; i < count; ++i)
            if (wall_.Tapped(wall_.Find("Panel/Question/Answers/Answer" + std::to_string(i)))) {
                Answer(i);
                return;
            }
        return;
    }
    for (std::size_t i = 0; i < listed_.size(); ++i)
        if (wall_.Tapped(wall_.Find("Panel/List/Survey" + std::to_string(i) + "/Start"))) {
            StartSurvey(i);
            return;
        }
}

// ---- The partner's side ----

LocalSurveyWallService::Partner LocalSurveyWallService::Read() const {
    Partner partner;
    if (!engine::Files::Exists(file_)) return partner;
    auto text = engine::Files::ReadText(file_, 256 * 1024);
    // Missing text, broken JSON and a string member of another type all end in the catch, as
    // value() throws on a type mismatch.
    try {
        if (!text) throw std::runtime_error("unreadable");
        const nlohmann::json json = nlohmann::json::parse(*text);
        partner.userId = json.value("userId", "");
        // One below the largest int: the next survey counts it up.
        partner.transactions = IntMember(json, "transactions", 0, 0, std::numeric_limits<int>::max() - 1);
        if (json.contains("pending") && json["pending"].is_array())
            for (const auto& r : json["pending"]) {
                if (!r.is_object()) continue;
                SurveyReward reward;
                reward.transactionIdentifier = r.value("transactionIdentifier", "");
                reward.placementIdentifier = r.value("placementIdentifier", "");
                reward.currencyName = r.value("currencyName", "");
                reward.amount = IntMember(r, "amount", 0, 0, MaxReward);
                partner.pending.push_back(reward);
            }
    } catch (const std::exception&) {
        engine::Debug::LogWarning("[LocalSurveyWallService] " + file_.filename().string() +
                                  " could not be read; no rewards are waiting");
        // Returning a new Partner drops what was read before the failure: two good rewards
        // followed by one that throws give none.
        return Partner{};
    }
    return partner;
}

bool LocalSurveyWallService::Write(const Partner& partner) const {
    nlohmann::json json;
    if (!partner.userId.empty()) json["userId"] = partner.userId;
    json["transactions"] = partner.transactions;
    // Set as an array up front, so that an empty list is written as [] and not left out.
    json["pending"] = nlohmann::json::array();
    for (const auto& r : partner.pending)
        json["pending"].push_back({{"transactionIdentifier", r.transactionIdentifier},
                                   {"placementIdentifier", r.placementIdentifier},
                                   {"currencyName", r.currencyName},
                                   {"amount", r.amount}});
    return engine::Files::WriteText(file_, json.dump(2));
}

} // namespace platform
