/*
 * Turns a text command into calls on the driver and the outcome into JSON. `answer` takes the
 * first word, looks up its function in a table and hands it a Request holding the driver, the
 * remaining words and a reply that starts as a success. The functions add their fields to that
 * reply and report failure by throwing. They read their arguments to the end before touching the
 * game, so a line with a word too many has no effect.
 */
#include "drive/protocol.h"

#include <map>
#include <nlohmann/json.hpp>

#include "drive/arguments.h"
#include "drive/solver.h"

namespace drive {
namespace {

using Json = nlohmann::ordered_json;

// One day, 86,400,000 ms.
constexpr long longestWaitMs = 24L * 60 * 60 * 1000;
constexpr long mostTaps = 1000;

// One command: who carries it out, what follows its name, and the answer so far.
struct Request {
  Driver& driver;
  Arguments arguments;
  // The ordered JSON type keeps fields as they were added, so "ok" comes first.
  Json reply{{"ok", true}};
};

engine::Point onlyPoint(Arguments& arguments) {
  // Braces fix the order of evaluation, so the first number is x and the second y.
  const engine::Point at{arguments.number(), arguments.number()};
  arguments.end();
  return at;
}

void click(Request& request) {
  request.driver.click(onlyPoint(request.arguments));
}

void hover(Request& request) {
  request.driver.hover(onlyPoint(request.arguments));
}

void back(Request& request) {
  request.arguments.end();
  request.driver.back();
}

void wait(Request& request) {
  const long ms = request.arguments.wholeNumber(0, longestWaitMs);
  request.arguments.end();
  request.driver.wait(ms);
}

void tap(Request& request) {
  const std::string path = request.arguments.word();
  // The count is optional: "tap play_btnm 3" taps three times. If the second tap fails, the first
  // has still happened and the answer is an error.
  const long times = request.arguments.empty() ? 1 : request.arguments.wholeNumber(1, mostTaps);
  request.arguments.end();
  for (long done = 0; done < times; ++done) request.driver.tap(path);
}

void restart(Request& request) {
  request.arguments.end();
  request.driver.restart();
}

void shot(Request& request) {
  // Takes the rest of the line, so a file name may contain spaces.
  request.driver.shot(request.arguments.rest());
}

void step(Request& request) {
  request.arguments.end();
  // A new Solver for each command will do, since it finds its place from the level's flags.
  request.reply["step"] = Solver(request.driver).step();
}

Json inventoryOf(const runtime::Visit& visit) {
  Json list = Json::array();
  for (const auto& [id, count] : visit.inventory.stacks()) {
    list.push_back({{"id", id}, {"name", visit.level.item(id)->name}, {"count", count}});
  }
  return list;
}

void state(Request& request) {
  request.arguments.end();
  const app::Game& game = request.driver.game();
  request.reply["screen"] = game.screen();
  request.reply["coins"] = game.coins();
  const runtime::Visit* visit = request.driver.visit();
  // Without a level the label is null, while flags and inventory are empty lists, so the fields
  // are present either way.
  request.reply["label"] = visit ? Json(visit->gameMc.label()) : Json();
  request.reply["flags"] = visit ? Json(visit->flags.raised()) : Json::array();
  request.reply["ever"] = request.driver.ever();
  request.reply["inventory"] = visit ? inventoryOf(*visit) : Json::array();
  request.reply["locked"] = visit && visit->gameMc.locked();
}

void targets(Request& request) {
  request.arguments.end();
  Json& list = request.reply["targets"] = Json::array();
  for (const auto& [clip, box, at, uncovered] : request.driver.targets()) {
    // `at` has a value here because the driver leaves out targets that no tap reaches.
    list.push_back(
        {{"path", clip.path()}, {"x", box.x}, {"y", box.y}, {"w", box.w}, {"h", box.h}, {"at", {at->x, at->y}}});
  }
}

const std::map<std::string, void (*)(Request&)> commands{
    {"click", click},     {"hover", hover}, {"back", back},   {"wait", wait},       {"tap", tap},
    {"restart", restart}, {"shot", shot},   {"state", state}, {"targets", targets}, {"step", step},
};

}  // namespace

std::string answer(Driver& driver, const std::string& line) {
  Request request{driver, Arguments(line)};
  try {
    const std::string name = request.arguments.word();
    // Asked first because `at` would throw std::out_of_range, which is no runtime_error and would
    // escape the handler below.
    if (!commands.contains(name)) throw std::runtime_error("unknown command: " + name);
    commands.at(name)(request);
  } catch (const std::runtime_error& error) {
    // Replaces the whole reply, so fields filled in before the failure do not show.
    request.reply = {{"ok", false}, {"error", error.what()}};
  }
  // An indent of -1 keeps the answer on one line. Bytes that are not valid UTF-8 are replaced,
  // where the default would throw.
  return request.reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace drive
