#pragma once

#include <string_view>

namespace hallwise {

/// Fixed texts of the key card encoder's bridge page that the kiosk judges its answers by and the simulator
/// answers with. They belong to the encoder's installation.
struct KeyEncoderReplies {
    /// What a written card answers: 80 upper-case hexadecimal digits (the encoder's frame, STX to ETX).
    static constexpr std::string_view writeAcknowledgement =
        "024D5257323037205752495445204F4B20545241434B32204B45594341524420454E432030303003";
    /// The bridge page's report when the encoder refused its connection, as the page writes it (with blanks).
    static constexpr std::string_view connectionRefused =
        "socket_connect() failed.\nReason: () Connection refused\n";
    /// The characters at 0-based positions 4 and 5 of an erase answer when the card was erased.
    static constexpr std::string_view eraseAcknowledgement = "06";
};

static_assert(KeyEncoderReplies::writeAcknowledgement.size() == 80);

} // namespace hallwise
