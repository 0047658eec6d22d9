#pragma once

#include "hand.h"

#include <QString>

#include <variant>

namespace qv::tools::table {

/// A deck written as text, or why it is refused: card names separated by white space, each a
/// face (3 to 10, J, Q, K, A, 2) followed by a suit (D, C, H or S), or SJ and BJ for the small
/// and the big joker; "#" starts a comment that runs to the end of its line. The names must make
/// the double deck exactly, every card twice; the first of two copies gets the lower deck index.
[[nodiscard]] std::variant<Deck, QString> readDeck(const QString& text);

/// The deck of a file, or why it cannot be read or is refused.
[[nodiscard]] std::variant<Deck, QString> readDeckFile(const QString& path);

} // namespace qv::tools::table
