#pragma once

#include "frontend/widget.h"

namespace frontend {

inline constexpr engine::Kind obj_banner{"obj_banner"};
inline constexpr engine::Kind obj_inter{"obj_inter"};

/// The banner is up until this is destroyed. Ending with its room does not take it down.
class Banner : public Widget {
 public:
  explicit Banner(const core::Context& inContext);

  void onAsync(const engine::AsyncEvent& event) override;
  void onDestroy() override;
};

/// Asks for a full-screen advert, which others show later.
class InterstitialLoader : public Widget {
 public:
  explicit InterstitialLoader(const core::Context& inContext);

  void onAsync(const engine::AsyncEvent& event) override;
};

}  // namespace frontend
