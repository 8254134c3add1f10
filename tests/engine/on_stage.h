/*
 * Gives stage tests a fixture that attaches a sketch as "root" and gathers words from callbacks in
 * one string, which takeNotes() hands over and empties.
 */
#pragma once

#include <gtest/gtest.h>

#include "support/sketch.h"

struct OnStage : testing::Test {
  engine::Clip show(const std::string& sketch) { return stage.root().attach(support::bakeSketch(sketch), "root"); }
  engine::Action note(const std::string& word) {
    return [this, word] { notes += word + " "; };
  }
  std::string takeNotes() { return std::exchange(notes, ""); }
  void runFrames(int frames) { support::runFrames(stage, frames); }

  std::string notes;
  engine::Stage stage;
};
