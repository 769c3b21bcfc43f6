/*
 * Two widgets drive the advert service from inside a room. Creating one stores its advert id in
 * the globals and starts the service with that id, and the service's answers come back later
 * through onAsync.
 */
#include "frontend/advertising.h"

#include "frontend/settings.h"

namespace frontend {
namespace {

constexpr int bannerType = 1;
constexpr std::string_view eventLine = "Social async event...";

}  // namespace

Banner::Banner(const core::Context& inContext) : Widget(inContext, obj_banner) {
  globals.bannerId = settings::advertBanner;
  context.adverts.start(globals.bannerId);
  context.adverts.addBanner(globals.bannerId, bannerType);
}

void Banner::onAsync(const engine::AsyncEvent& event) {
  world.log(eventLine);
  if (event.type == core::Adverts::bannerLoad && !event.loaded) world.log("Banner failed to load!");
}

void Banner::onDestroy() {
  context.adverts.removeBanner();
}

InterstitialLoader::InterstitialLoader(const core::Context& inContext) : Widget(inContext, obj_inter) {
  globals.interId = settings::advertInterstitial;
  context.adverts.start(globals.interId);
  context.adverts.loadInterstitial();
  globals.interCargando = true;
}

void InterstitialLoader::onAsync(const engine::AsyncEvent& event) {
  world.log(eventLine);
  // Any interstitialLoad event lowers the flag that the constructor raised, whatever event.loaded
  // says, so a lowered flag means that the request was answered.
  if (event.type == core::Adverts::interstitialLoad) globals.interCargando = false;
}

}  // namespace frontend
