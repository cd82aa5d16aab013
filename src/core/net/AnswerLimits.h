#pragma once

#include <cstddef>

namespace hallwise {

/// The largest answer each kind of exchange accepts. Each is far above what a hotel's real answer weighs and
/// far below what would strain the kiosk's memory, so that no server can make the kiosk hold more.
struct AnswerLimits {
    static constexpr std::size_t kibibyte = 1024;
    static constexpr std::size_t mebibyte = 1024 * kibibyte;

    /// The main menu check: its record carries the eight items and their sub-menus as JSON text.
    static constexpr std::size_t mainMenuCheck = 2 * mebibyte;
    /// The settings check: ten short fields.
    static constexpr std::size_t settingsCheck = 256 * kibibyte;
    /// The food menu check: three lists of goods.
    static constexpr std::size_t foodMenuCheck = 4 * mebibyte;
    /// The list a status board polls (records of the last days).
    static constexpr std::size_t boardList = 4 * mebibyte;
    /// Answers that are a word or a number: submits, uploads, updates.
    static constexpr std::size_t statusAnswer = 64 * kibibyte;
    /// One downloaded picture.
    static constexpr std::size_t picture = 16 * mebibyte;
};

} // namespace hallwise
