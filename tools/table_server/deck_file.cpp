/*
 * Turns a text list of card names into a complete double deck, or into a message that names the
 * line at fault. cardNamed maps each name to a face and suit. readDeck then claims the first
 * unclaimed copy of that card in rules::doubleDeck, so each card keeps that deck's own code.
 * readDeckFile only reads the file as UTF-8 and passes the text on.
 */
#include "deck_file.h"

#include "rules/double_deck.h"

#include <QFile>

#include <algorithm>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace qv::tools::table {
namespace {

/// The faces' names from face 3 up.
const QStringList kFaceNames = {u"3"_s,  u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s,
                                u"10"_s, u"J"_s, u"Q"_s, u"K"_s, u"A"_s, u"2"_s};
/// The suits' letters in the order of rules::kSuitFlags.
const QString kSuitLetters = u"DCHS"_s;

/// The card a name stands for, without a deck index.
std::optional<CardCode> cardNamed(const QString& name) {
    if (name == u"SJ"_s) {
        return rules::makeCard(rules::kFaceSmallJoker, 0);
    }
    if (name == u"BJ"_s) {
        return rules::makeCard(rules::kFaceBigJoker, 0);
    }
    // The last character is the suit and the rest is the face. For "10H", "10" is face index 7 and
    // 'H' is suit index 2. A one-character name leaves an empty face, which is not found.
    const qsizetype face = kFaceNames.indexOf(name.chopped(1));
    const qsizetype suit = kSuitLetters.indexOf(name.back());
    if (face < 0 || suit < 0) {
        return std::nullopt;
    }
    return rules::makeCard(rules::kLowestFace + static_cast<int>(face),
                           rules::kSuitFlags[static_cast<std::size_t>(suit)]);
}

// Deck indexes are ignored, so either copy of a card matches its name.
bool sameCard(CardCode a, CardCode b) {
    return rules::cardFace(a) == rules::cardFace(b) && rules::cardSuit(a) == rules::cardSuit(b);
}

} // namespace

std::variant<Deck, QString> readDeck(const QString& text) {
    const Deck full = rules::doubleDeck();
    std::array<bool, rules::kDeckSize> taken{};
    std::vector<CardCode> cards;
    const QStringList lines = text.split(u'\n');
    for (qsizetype line = 0; line < lines.size(); ++line) {
        // Only text before the first '#' counts; simplified also folds tabs and carriage returns
        // into single spaces.
        const QString words = lines[line].section(u'#', 0, 0).simplified();
        for (const QString& name : words.split(u' ', Qt::SkipEmptyParts)) {
            const auto card = cardNamed(name);
            if (!card) {
                return u"line %1: \"%2\" is not a card"_s.arg(line + 1).arg(name);
            }
            std::size_t copy = 0;
            // The first unclaimed copy in doubleDeck order is taken. A name's first appearance
            // gets the earlier copy and its second gets the later one.
            while (copy < full.size() && (taken[copy] || !sameCard(full[copy], *card))) {
                ++copy;
            }
            if (copy == full.size()) {
                return u"line %1: a third %2"_s.arg(line + 1).arg(name);
            }
            taken[copy] = true;
            cards.push_back(full[copy]);
        }
    }
    // No slot can be claimed twice, so a matching count means every card of the double deck
    // appears exactly once.
    if (cards.size() != full.size()) {
        return u"%1 cards, not the %2 of the double deck"_s.arg(cards.size()).arg(full.size());
    }
    Deck deck{};
    // The deck keeps the order the names were written in.
    std::copy(cards.begin(), cards.end(), deck.begin());
    return deck;
}

std::variant<Deck, QString> readDeckFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return u"cannot read the file"_s;
    }
    return readDeck(QString::fromUtf8(file.readAll()));
}

} // namespace qv::tools::table
