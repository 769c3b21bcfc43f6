#pragma once

#include <string_view>
#include <vector>

#include "engine/instance.h"

namespace core {

/// An advert network. Loads are answered later, by events of the types below.
class Adverts {
 public:
  static constexpr std::string_view bannerLoad = "banner_load";
  static constexpr std::string_view interstitialLoad = "interstitial_load";

  virtual ~Adverts() = default;

  virtual void start(std::string_view identifier) = 0;
  virtual void addBanner(std::string_view unit, int bannerType) = 0;
  virtual void removeBanner() = 0;
  virtual void loadInterstitial() = 0;
  virtual void showInterstitial() = 0;

  /// The answers that have arrived since the last call.
  virtual std::vector<engine::AsyncEvent> takeEvents() = 0;
};

}  // namespace core
