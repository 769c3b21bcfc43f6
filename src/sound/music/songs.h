/*
 * Declares the four songs and gathers them into one array, built afresh on each call.
 */
#pragma once

#include <array>

#include "sound/music/score.h"

namespace sound {

Song openSky();
Song paperLanterns();
Song deckDance();
Song stormSummit();

inline std::array<Song, 4> allSongs() {
  return {openSky(), paperLanterns(), deckDance(), stormSummit()};
}

}  // namespace sound
