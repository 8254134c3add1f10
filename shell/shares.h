#pragma once

#include "shell/common.h"

namespace shell {

// What the four shares send, and what they pay.
class Shares {
 public:
  Shares(Common& common, engine::SharingService& service) : common_(common), service_(service) {}

  void start();
  // Opens the share's dialog, or first the login that it needs. False if the device lacks the facility.
  bool open(engine::ShareKind kind, engine::Action onPaid);

 private:
  engine::Share contentOf(engine::ShareKind kind) const;
  void pay(engine::ShareKind kind);

  Common& common_;
  engine::SharingService& service_;
  std::string picture_;
};

}  // namespace shell
