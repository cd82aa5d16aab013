#pragma once

#include "PageAnswer.h"
#include "PageRequest.h"

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hallwise::services {

class PageRouter;

/// How the simulated key card encoder behaves.
enum class EncoderMode {
    /// Writes and erases cards.
    Acknowledge,
    /// The card cannot be written or erased: the encoder answers with its error frame.
    CardError,
    /// The bridge page cannot connect to the encoder.
    Refused,
    /// The encoder gives no answer in time: the page answers nothing.
    NoAnswer,
    /// Writes and erases cards after a wait.
    Slow,
    /// Each operation behaves as the next of the modes above, in that order.
    Cycle,
};

/// The encoder bridge's page `/mrw207_ipad.php`: `whatToDo` "write" or "erase", answered as the encoder
/// of the current mode would (any other command gets an empty answer). The mode is chosen at start and
/// can be changed while running through POST `modePath` (field `mode`; answers the mode's name, or "0" for
/// an unknown one); GET `modePath` answers the current mode's name.
class KeyEncoderPages {
public:
    using Wait = std::function<void(std::chrono::milliseconds)>;

    static constexpr std::string_view modePath = "/encoder/mode";
    /// A written card's erase answer: "06" at positions 4 and 5.
    static constexpr std::string_view eraseAnswer = "020006001A03";
    /// The encoder's error frames for a card it cannot write (at least 29 characters) or erase.
    static constexpr std::string_view writeErrorAnswer =
        "024D5257323037204552524F522031352043415244204E4F54205245414441424C4503";
    static constexpr std::string_view eraseErrorAnswer = "020015001B03";

    /// `wait` is how a slow encoder takes `slowness` (a sleep of the serving thread unless a test says
    /// otherwise).
    KeyEncoderPages(EncoderMode mode, std::chrono::milliseconds slowness, Wait wait = {});

    void registerOn(PageRouter& router);

    PageAnswer encode(const PageRequest& request);
    PageAnswer changeMode(const PageRequest& request);

    void setMode(EncoderMode mode) { m_mode = mode; }
    EncoderMode mode() const { return m_mode; }

    static std::optional<EncoderMode> modeNamed(std::string_view name);
    static std::string_view nameOf(EncoderMode mode);
    /// The mode names, as the option and the mode page take them.
    static std::string modeNames();

private:
    EncoderMode modeOfThisOperation();

    std::atomic<EncoderMode> m_mode;
    std::atomic<unsigned> m_turn = 0;
    std::chrono::milliseconds m_slowness;
    Wait m_wait;
};

} // namespace hallwise::services
