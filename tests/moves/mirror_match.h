#pragma once

#include "support/play.h"

namespace support {

/// A fight between two of one character: one under the controller being tested, and a human who does nothing.
class MirrorMatch : public Play {
 public:
  MirrorMatch(core::Controller controller, core::Look look) : onSide1_(controller == core::Controller::side1) {
    const core::LookInfo& info = core::infoOf(look);
    begin(info.character, info.character, onSide1_ ? core::Controller::side2 : controller);
    self().form = info.form;
  }

  core::Fighter& self() { return onSide1_ ? p1() : p2(); }
  core::Fighter& foe() { return self().opponent(); }

 protected:
  engine::Key ownKey(engine::Key side1, engine::Key side2) const { return onSide1_ ? side1 : side2; }

 private:
  bool onSide1_;
};

}  // namespace support
