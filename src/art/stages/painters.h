#pragma once

#include "art/stages/scenery/air.h"
#include "art/stages/scenery/buildings.h"
#include "art/stages/scenery/floor.h"
#include "art/stages/scenery/land.h"
#include "art/stages/scenery/plants.h"

// Each of these fills the whole scene, from far to near. Most of a fight is seen in x 624..1264, y 520..800 (below the
// bars), so the landmark stands there, and contrast is kept low from y 650 down to the floor, where the fighters must
// stand out.

namespace art::stages {

void paintCloudTerrace(cairo_t* cr);
void paintWindmillMeadow(cairo_t* cr);
void paintLighthouseRock(cairo_t* cr);
void paintBasaltForge(cairo_t* cr);
void paintObservatory(cairo_t* cr);
void paintGlacierBridge(cairo_t* cr);
void paintAutumnShrine(cairo_t* cr);
void paintAirshipDeck(cairo_t* cr);
void paintStormSummit(cairo_t* cr);

}  // namespace art::stages
