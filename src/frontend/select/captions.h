#pragma once

#include <string>

#include "frontend/select/cursors.h"

namespace frontend {

/// Shows how the choice stands: the names, the stage preview, the frames around the chosen faces, and what to do next.
class SelectCaptions : public Widget {
 public:
  /// There is a `cursor2` in local versus only.
  SelectCaptions(const core::Context& inContext, const layout::SelectRoom& room, const Side1Cursor& cursor1,
                 const Side2Cursor* cursor2);

  void draw(engine::Layer& layer) const override;

 private:
  std::string prompt() const;
  Choice side2Choice() const;

  const layout::SelectRoom& room_;
  const Side1Cursor& cursor1_;
  const Side2Cursor* cursor2_;
};

}  // namespace frontend
