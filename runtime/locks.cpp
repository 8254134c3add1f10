/*
 * Runs four kinds of lock on the shared Puzzle pieces: a tap changes a piece, a count or a text,
 * that state is tested against the answer, and a match calls open. A run stops early when
 * restoredBy reports true, and then arms nothing. Sequence locks, and dial locks without separate
 * buttons, go through armLock, which keeps a Lock in the visit. Keypads and rotary locks keep
 * their state in the display text and the dial frames. Handlers capture `this`, so a lock's
 * behaviour must outlive them.
 */
#include "runtime/locks.h"

#include "runtime/visit.h"

namespace runtime {

// An armed dial lock or sequence lock.
struct Lock : Puzzle {
  // Refers to the vector inside the lock behaviour, so that must live as long as this does.
  const std::vector<int>& ansarr;  // The answer.
  std::size_t Checkcount = 0;      // Presses matched so far.
};

namespace {

constexpr int rotaryStopEvery = 5;
constexpr int rotaryFrames = 21;

// Arms the pieces. `onTap` is given the lock that the tap is tested against, which need not be this one.
void armLock(const Lock& lock, const std::function<void(const Puzzle& own, Lock& tested, int number)>& onTap,
             const std::function<bool(int number)>& takes = {}) {
  Visit& visit = lock.spot.visit;
  // Each arming replaces the visit's record. The handler below holds its own lock too, which stays
  // alive after another has taken the record.
  const auto own = visit.lockRecord = std::make_shared<Lock>(lock);
  own->armPieces(
      [&visit, own, onTap](int number) {
        // In a label-bound level the record is read at the tap, not at the arming. With locks A
        // and B armed in that order, a tap on a piece of A moves that piece but is tested against
        // B's answer and count.
        const auto tested = visit.level.kind == Kind::LabelBound ? visit.lockRecord : own;
        onTap(*own, *tested, number);
      },
      takes);
}

bool anyShows(const Puzzle& dials, int face) {
  for (int number = 1; number <= dials.count; ++number) {
    if (dials.piece(number).frame() == face) return true;
  }
  return false;
}

// A dial with nowhere to go keeps its face.
int nextFace(const Puzzle& dials, const engine::Clip& dial, bool distinct) {
  // With dials on 1, 2 and 4 and `distinct` set, a tap on the first passes over 2 and gives 3. The
  // search ends because no dial can show a face beyond its own last frame.
  int face = dial.frame() + 1;
  while (distinct && anyShows(dials, face)) ++face;
  if (face <= dial.frameCount()) return face;
  // Past its last frame a dial goes round to 1 in a label-bound level and stays where it is in a
  // frame-bound one.
  return dials.spot.visit.level.kind == Kind::LabelBound ? 1 : dial.frame();
}

}  // namespace

void DialLock::run(const Spot& spot) const {
  if (spot.restoredBy(opens.flag)) return;
  const int count = static_cast<int>(answer.size());
  const Puzzle pieces{spot, opens, piecePrefix(spot.visit.level, prefix), count};
  if (!dials.empty()) return runStepped(pieces, Puzzle{spot, opens, dials, count});
  armLock({pieces, answer}, [this](const Puzzle& own, const Lock& tested, int number) {
    own.piece(number).gotoAndStop(nextFace(own, own.piece(number), distinct));
    if (tested.shows(tested.ansarr)) tested.open();
  });
}

// The buttons are what is armed and disarmed; the dials beside them are what is read.
void DialLock::runStepped(const Puzzle& buttons, const Puzzle& turned) const {
  for (int number = 1; number <= turned.count; ++number) turned.piece(number).gotoAndStop(1);
  buttons.armPieces([this, buttons, turned](int number) {
    turned.piece(number).gotoAndStop(nextFace(turned, turned.piece(number), distinct));
    // The solve goes through `buttons` because open disarms the pieces of the puzzle that it is
    // called on, and the dials were not armed.
    if (turned.shows(answer)) buttons.open();
  });
}

void DialLock::list(const Level& level, Needs& needs) const {
  opens.list(level, needs);
  if (dials.empty()) return listPieces(piecePrefix(level, prefix), answer, needs);
  listPieces(dials, answer, needs);
  listPieces(piecePrefix(level, prefix), std::vector(answer.size(), 1), needs);
}

void SequenceLock::run(const Spot& spot) const {
  if (spot.restoredBy(opens.flag)) return;
  const Puzzle row{spot, opens, piecePrefix(spot.visit.level, prefix), buttons};
  if (!indicator.empty()) spot.clip[indicator].gotoAndStop(1);
  const auto takes = [this, row](int number) {
    const bool held = tool == 0 || row.spot.visit.inventory.selected().objectId == tool;
    return held && (!springs || row.piece(number).frame() == 1);
  };
  const auto press = [this](const Puzzle& own, Lock& tested, int number) {
    // The size test must come first. If open turned the full answer away for want of clues, the
    // count still equals the size, and the next press would read past the end. As it is, that
    // press counts as wrong and starts again.
    const bool right = tested.Checkcount < tested.ansarr.size() && tested.ansarr[tested.Checkcount] == number;
    // With the answer 1, 2 the presses 1, 1, 2 do not open the lock: the second 1 sets the count
    // to 0, and the 2 is then compared with 1.
    tested.Checkcount = right ? tested.Checkcount + 1 : 0;
    const engine::Clip pressed = own.piece(number);
    if (springs) playRound(pressed);
    if (!indicator.empty()) own.spot.clip[indicator].gotoAndStop(number + 1);
    if (glows && right) pressed.setGlow(pieceGlow);
    if (tallies && right) pressed.gotoAndStop(pressed.frame() + 1);
    // The loop runs only after a wrong press, and clears the marks of all buttons, as none of the
    // earlier presses counts any more.
    for (int each = 1; !right && each <= buttons; ++each) {
      own.piece(each).setGlow({});
      if (tallies) own.piece(each).gotoAndStop(1);
    }
    if (tested.Checkcount == tested.ansarr.size()) tested.open();
  };
  armLock({row, answer}, press, takes);
}

void SequenceLock::list(const Level& level, Needs& needs) const {
  opens.list(level, needs);
  if (tool != 0) needs.items.insert(tool);
  std::vector<int> frames(buttons, springs ? 2 : 1);
  // With `tallies`, the answer 1, 3, 1 needs three frames of button 1 and two of button 3: the
  // resting frame and one for each press. A number outside 1 to `buttons` makes `at` throw.
  for (int button : answer) frames.at(button - 1) += tallies ? 1 : 0;
  listPieces(piecePrefix(level, prefix), frames, needs);
  if (!indicator.empty()) needs.children.push_back({indicator, buttons + 1});
}

void Keypad::run(const Spot& spot) const {
  if (spot.restoredBy(opens.flag)) return;
  // Ten pieces from 0 on are the keys N0 to N9, so the number given to a tap is the digit itself.
  const Puzzle keys{spot, opens, "N", 10, 0};
  const engine::Clip display = spot.clip["txt"];
  const auto test = [this, keys, display] {
    keys.spot.visit.playsound(testCue);
    if (display.text() == code) keys.open();
  };
  display.setText("");
  keys.armPieces([this, display, test](int digit) {
    // With a code of three digits, the fourth finds three characters in the display, empties it
    // and is itself dropped.
    display.setText(display.text().size() < code.size() ? numbered(display.text(), digit) : "");
    if (!hasEnter) test();
  });
  if (!hasEnter) return;
  onClick(spot.clip["E"], test);
  onClick(spot.clip["C"], [this, spot, display] {
    spot.visit.playsound(testCue);
    display.setText("");
  });
}

void Keypad::list(const Level& level, Needs& needs) const {
  opens.list(level, needs);
  needs.cues.insert(testCue);
  // listPieces counts from 1, so N0 has to be added by hand.
  listPieces("N", std::vector(9, 1), needs);
  needs.children.insert(needs.children.end(), {{"N0"}, {"txt"}});
  if (hasEnter) needs.children.insert(needs.children.end(), {{"E"}, {"C"}});
}

void RotaryLock::run(const Spot& spot) const {
  if (spot.restoredBy(opens.flag)) return;
  const Puzzle dials{spot, opens, "N", static_cast<int>(answer.size())};
  for (int number = 1; number <= dials.count; ++number) {
    const engine::Clip dial = dials.piece(number);
    for (int stop = rotaryStopEvery; stop < rotaryFrames; stop += rotaryStopEvery) {
      dial.bind(stop, [this, dials, dial] {
        dial.stop();
        // Input is freed before the test, because open locks it again in a label-bound level and
        // that lock has to last.
        dials.spot.visit.input.enabletrue();
        if (dials.shows(answer)) dials.open();
      });
    }
    // The last frame closes the round: it frees input and returns the dial to 1, without testing
    // the answer.
    dial.bind(rotaryFrames, [spot, dial] {
      spot.visit.input.enabletrue();
      dial.gotoAndStop(1);
    });
  }
  dials.armPieces([dials](int number) {
    // The lock set here is lifted by the bindings above, at the next stop or on the last frame.
    dials.spot.visit.input.enablefalse();
    dials.piece(number).play();
  });
}

void RotaryLock::list(const Level& level, Needs& needs) const {
  opens.list(level, needs);
  listPieces("N", std::vector(answer.size(), rotaryFrames), needs);
}

}  // namespace runtime
