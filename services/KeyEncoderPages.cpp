/*
 * Simulates the key card encoder behind the bridge page. Requests routed by registerOn reach
 * encode, which picks this operation's mode, waits if it is Slow, and answers that mode's frame.
 * The mode is an atomic that changeMode and setMode replace. Under Cycle, a turn counter steps
 * through five modes, and changeMode restarts the counter. One table of names serves both
 * modeNamed and nameOf.
 */
#include "KeyEncoderPages.h"

#include "PageRouter.h"
#include "net/Endpoints.h"
#include "net/KeyEncoderReplies.h"

#include <thread>
#include <utility>

namespace hallwise::services {

namespace {

// modeNamed and nameOf read this table in both directions, and modeNames lists it in this order; a
// mode with no row here has an empty name.
constexpr std::array<std::pair<EncoderMode, std::string_view>, 6> modeTable{{
    {EncoderMode::Acknowledge, "ok"},
    {EncoderMode::CardError, "card-error"},
    {EncoderMode::Refused, "refused"},
    {EncoderMode::NoAnswer, "no-answer"},
    {EncoderMode::Slow, "slow"},
    {EncoderMode::Cycle, "cycle"},
}};

// The modes Cycle goes through, in turn.
constexpr std::array<EncoderMode, 5> cycleOrder{EncoderMode::Acknowledge, EncoderMode::CardError,
                                                EncoderMode::Refused, EncoderMode::NoAnswer,
                                                EncoderMode::Slow};

PageAnswer plain(std::string_view text) {
    return PageAnswer::text(std::string(text), "text/plain; charset=UTF-8");
}

// The answer of an encoder in `mode` (not Cycle) to a write or an erase.
std::string_view answerOf(EncoderMode mode, bool write) {
    // Refused gives the same frame for a write and an erase; NoAnswer, and Cycle if it ever gets
    // here, fall through to the empty answer.
    switch (mode) {
    case EncoderMode::Acknowledge:
    case EncoderMode::Slow:
        return write ? KeyEncoderReplies::writeAcknowledgement : KeyEncoderPages::eraseAnswer;
    case EncoderMode::CardError:
        return write ? KeyEncoderPages::writeErrorAnswer : KeyEncoderPages::eraseErrorAnswer;
    case EncoderMode::Refused:
        return KeyEncoderReplies::connectionRefused;
    case EncoderMode::NoAnswer:
    case EncoderMode::Cycle:
        break;
    }
    return {};
}

} // namespace

// An empty `wait` becomes a sleep of the serving thread, so m_wait can always be called in encode.
KeyEncoderPages::KeyEncoderPages(EncoderMode mode, std::chrono::milliseconds slowness, Wait wait)
    : m_mode(mode)
    , m_slowness(slowness)
    , m_wait(wait ? std::move(wait)
                  : Wait([](std::chrono::milliseconds time) { std::this_thread::sleep_for(time); })) {}

void KeyEncoderPages::registerOn(PageRouter& router) {
    router.add(Endpoints::keyEncoder, [this](const PageRequest& request) { return encode(request); });
    router.add(HostRole::EncoderBridge, "POST", std::string(modePath),
               [this](const PageRequest& request) { return changeMode(request); });
    router.add(HostRole::EncoderBridge, "GET", std::string(modePath),
               [this](const PageRequest&) { return plain(nameOf(mode())); });
}

PageAnswer KeyEncoderPages::encode(const PageRequest& request) {
    const auto command = request.text("whatToDo");
    // Any other command, or no command at all, gets an empty body before the turn counter moves,
    // so it does not advance a cycle.
    if (command != "write" && command != "erase") {
        return plain("");
    }
    const EncoderMode mode = modeOfThisOperation();
    // Under Cycle the wait happens only on the turn that resolves to Slow.
    if (mode == EncoderMode::Slow) {
        m_wait(m_slowness);
    }
    return plain(answerOf(mode, command == "write"));
}

PageAnswer KeyEncoderPages::changeMode(const PageRequest& request) {
    const auto mode = modeNamed(request.text("mode").value_or(""));
    if (!mode) {
        return PageAnswer::refused(Refusal::BadInput, "encoder mode of an unknown name");
    }
    m_mode = *mode;
    // Restarts the cycle at Acknowledge after every mode change, including a change to Cycle
    // itself.
    m_turn = 0;
    return plain(nameOf(*mode));
}

EncoderMode KeyEncoderPages::modeOfThisOperation() {
    const EncoderMode mode = m_mode;
    // Example: turns 0 to 6 resolve to Acknowledge, CardError, Refused, NoAnswer, Slow,
    // Acknowledge, CardError; m_turn advances only while the mode is Cycle.
    return mode == EncoderMode::Cycle ? cycleOrder[m_turn++ % cycleOrder.size()] : mode;
}

std::optional<EncoderMode> KeyEncoderPages::modeNamed(std::string_view name) {
    for (const auto& [mode, modeName] : modeTable) {
        if (modeName == name) {
            return mode;
        }
    }
    return std::nullopt;
}

std::string_view KeyEncoderPages::nameOf(EncoderMode mode) {
    for (const auto& [tableMode, name] : modeTable) {
        if (tableMode == mode) {
            return name;
        }
    }
    return {};
}

std::string KeyEncoderPages::modeNames() {
    std::string names;
    for (const auto& [mode, name] : modeTable) {
        // Gives "ok, card-error, refused, no-answer, slow, cycle".
        names += (names.empty() ? "" : ", ") + std::string(name);
    }
    return names;
}

} // namespace hallwise::services
