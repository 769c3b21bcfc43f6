#pragma once

namespace core {

class Fighter;

/// The damage handlers: settles, in full and one after another, every attack of the opponent that touches the
/// defender. The state that a hit sets first runs in the next frame.
void takeHits(Fighter& defender);

}  // namespace core
