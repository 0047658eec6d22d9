/*
 * Runs one hand for four seats on top of the rules library. Hand keeps the hands as dealt and a
 * sorted copy that shrinks as cards are played. call fixes the partner and returns the turn to the
 * banker. check validates the current seat's selection without changing anything. play and pass
 * change the state, and both end in advance, which moves the turn, closes tricks and ends the
 * hand. play does not validate its argument; check is what does.
 */
#include "hand.h"

#include "rules/can_beat.h"
#include "rules/classify_play.h"
#include "rules/rules_state.h"

#include <algorithm>

namespace qv::tools::table {
namespace {

// play records any play whose type is at or above this value as a bomb.
constexpr int kFiveCardBomb = rules::PlayBomb(5);

// Erases one matching code per played card; codes not in the hand are skipped.
void removeCards(std::vector<CardCode>& hand, const std::vector<CardCode>& played) {
    for (const CardCode card : played) {
        const auto at = std::find(hand.begin(), hand.end(), card);
        if (at != hand.end()) {
            hand.erase(at);
        }
    }
}

} // namespace

Play classify(std::vector<CardCode> cards) {
    Play play;
    // Empty or oversized selections come back with PlayNone and no cards.
    if (cards.empty() || cards.size() > static_cast<std::size_t>(kHandSize)) {
        return play;
    }
    rules::sortHandOrder(cards);
    rules::RulesState state;
    play.type = rules::ClassifyPlay(state, rules::PlayNone, static_cast<int>(cards.size()), cards);
    play.cards = std::move(cards);
    return play;
}

bool beats(const Play& play, const Play& toBeat) {
    if (play.type == rules::PlayNone) {
        return false;
    }
    if (toBeat.type == rules::PlayNone) {
        return true;
    }
    return rules::CanBeat(play.cards, static_cast<int>(play.cards.size()), play.type, toBeat.cards,
                          static_cast<int>(toBeat.cards.size()), toBeat.type);
}

std::uint32_t nextRandom(std::uint32_t& state) {
    // A zero state would stay zero under xorshift, so it is replaced by a fixed nonzero value
    // first.
    if (state == 0) {
        state = 0x9E3779B9U;
    }
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// Seat s receives deck positions 27s to 27s+26; seat 2 gets positions 54 to 80.
Deal dealInOrder(const Deck& deck) {
    Deal deal;
    for (int seat = 0; seat < kSeats; ++seat) {
        const auto from = deck.begin() + seat * kHandSize;
        deal[static_cast<std::size_t>(seat)].assign(from, from + kHandSize);
    }
    return deal;
}

Deal shuffleAndDeal(std::uint32_t& state) {
    Deck deck = rules::doubleDeck();
    // This is a top-down Fisher–Yates shuffle. Each swap advances the caller's state, so repeated
    // deals from one seed follow a fixed sequence.
    for (std::size_t i = deck.size() - 1; i > 0; --i) {
        std::swap(deck[i], deck[nextRandom(state) % (i + 1)]);
    }
    return dealInOrder(deck);
}

Hand::Hand(Deal deal, int banker) : dealt_(std::move(deal)), banker_(banker), turn_(banker) {
    hands_ = dealt_;
    for (auto& hand : hands_) {
        rules::sortHandOrder(hand);
    }
}

bool Hand::sameSide(int a, int b) const {
    if (a == b) {
        return true;
    }
    const auto onBankerSide = [this](int seat) {
        return seat == banker_ || seat == partner_;
    };
    // Before the call only a seat is on its own side. With no partner, comparing a seat to the
    // empty optional is false, so the banker stands alone.
    return called_ && onBankerSide(a) == onBankerSide(b);
}

void Hand::call(int face, int suitFlag) {
    called_ = true;
    turn_ = banker_;
    const auto holds = [this, face, suitFlag](int seat) {
        return static_cast<int>(
            std::count_if(cards(seat).begin(), cards(seat).end(), [face, suitFlag](CardCode card) {
                return rules::cardFace(card) == face && rules::cardSuit(card) == suitFlag;
            }));
    };
    // A banker holding both copies leaves partner_ empty, which makes the hand solo.
    if (holds(banker_) == 2) {
        return;
    }
    // Seats are scanned clockwise from the banker; with banker 2 the order is 3, 0, 1.
    for (int k = 1; k < kSeats; ++k) {
        const int seat = (banker_ + k) % kSeats;
        if (holds(seat) > 0) {
            partner_ = seat;
            return;
        }
    }
}

const std::vector<CardCode>& Hand::cards(int seat) const {
    return hands_[static_cast<std::size_t>(seat)];
}

const std::vector<CardCode>& Hand::dealt(int seat) const {
    return dealt_[static_cast<std::size_t>(seat)];
}

// Refusals are tested in a fixed order: Empty, NotHeld, Repeated, NoPlay, DoesNotBeat. `play` is
// filled even when the result is NoPlay or DoesNotBeat.
Hand::Refusal Hand::check(std::span<const int> deckIndexes, Play& play) const {
    if (deckIndexes.empty()) {
        return Refusal::Empty;
    }
    std::vector<CardCode> selection;
    for (const int index : deckIndexes) {
        const auto& hand = cards(turn_);
        const auto at = std::find_if(hand.begin(), hand.end(), [index](CardCode card) {
            return rules::cardDeckIndex(card) == index;
        });
        if (at == hand.end()) {
            return Refusal::NotHeld;
        }
        if (std::find(selection.begin(), selection.end(), *at) != selection.end()) {
            return Refusal::Repeated;
        }
        selection.push_back(*at);
    }
    play = classify(std::move(selection));
    if (play.type == rules::PlayNone) {
        return Refusal::NoPlay;
    }
    return beats(play, toBeat_) ? Refusal::None : Refusal::DoesNotBeat;
}

Hand::Step Hand::play(const Play& play) {
    Step step{turn_, play};
    auto& hand = hands_[static_cast<std::size_t>(turn_)];
    removeCards(hand, play.cards);
    if (play.type >= kFiveCardBomb) {
        bombs_[static_cast<std::size_t>(turn_)].push_back(static_cast<int>(play.cards.size()));
    }
    if (hand.empty()) {
        finished_.push_back(turn_);
    }
    // The mover now holds the trick, and the pass count restarts.
    toBeat_ = play;
    lastPlayer_ = turn_;
    passes_ = 0;
    return advance(std::move(step));
}

Hand::Step Hand::pass() {
    ++passes_;
    Step step;
    step.seat = turn_;
    return advance(std::move(step));
}

// Seats are searched clockwise from the one after `seat`, ending with `seat` itself. If no seat
// holds cards, `seat` is returned.
int Hand::nextActive(int seat) const {
    for (int k = 1; k <= kSeats; ++k) {
        const int next = (seat + k) % kSeats;
        if (active(next)) {
            return next;
        }
    }
    return seat;
}

Hand::Step Hand::advance(Step step) {
    // Three seats out ends the hand, and step.next stays -1.
    if (finished_.size() >= static_cast<std::size_t>(kSeats - 1)) {
        over_ = true;
        return step;
    }
    // The trick ends once every other seat still holding cards has passed. If seat 0 holds it and
    // all four are active, it ends after three passes.
    int others = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        others += seat != lastPlayer_ && active(seat) ? 1 : 0;
    }
    if (passes_ < others) {
        turn_ = nextActive(step.seat);
        step.next = turn_;
        return step;
    }
    step.trickOver = true;
    toBeat_ = {};
    passes_ = 0;
    turn_ = lastPlayer_;
    // If the trick winner went out, the lead passes to the first active teammate clockwise, marked
    // as jieFeng. With no active teammate, it passes to the next active seat.
    if (!active(lastPlayer_)) {
        turn_ = nextActive(lastPlayer_);
        for (int k = 1; k < kSeats; ++k) {
            const int seat = (lastPlayer_ + k) % kSeats;
            if (active(seat) && sameSide(seat, lastPlayer_)) {
                turn_ = seat;
                step.jieFeng = true;
                break;
            }
        }
    }
    step.next = turn_;
    return step;
}

// Example: finished [1, 3], banker 0, and seats 0 and 2 holding 5 and 2 cards. The remaining seats
// are ordered [2, 0], so seats 1, 3, 2 and 0 get places 1 to 4.
std::array<int, kSeats> Hand::places() const {
    std::vector<int> order = finished_;
    std::vector<int> rest;
    for (int k = 0; k < kSeats; ++k) {
        const int seat = (banker_ + k) % kSeats;
        if (active(seat)) {
            rest.push_back(seat);
        }
    }
    std::stable_sort(rest.begin(), rest.end(),
                     [this](int a, int b) { return cards(a).size() < cards(b).size(); });
    order.insert(order.end(), rest.begin(), rest.end());
    std::array<int, kSeats> places{};
    for (std::size_t i = 0; i < order.size(); ++i) {
        places[static_cast<std::size_t>(order[i])] = static_cast<int>(i) + 1;
    }
    return places;
}

} // namespace qv::tools::table
