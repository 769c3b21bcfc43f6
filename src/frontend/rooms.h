/*
 * Declares the table of rooms and the functions that it runs when a room is entered.
 */
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/context.h"
#include "frontend/select/layout.h"

namespace frontend {

using OpenPage = std::function<void(std::string_view address)>;

/// All rooms, in room order. Both arguments must outlive the table.
std::vector<engine::RoomDefinition> roomTable(const core::Context& context, const OpenPage& openPage);

// The rooms' entry work.

void enterMainMenu(const core::Context& context, const OpenPage& openPage);
// Serves all five select rooms, which differ in the layout passed as room.
void enterSelectRoom(const core::Context& context, const layout::SelectRoom& room);
void enterLocalVersus(const core::Context& context);
void enterSimpleMatch(const core::Context& context);
void enterTournamentBout(const core::Context& context);
// Serves both PauseMenu and PauseMenu2.
void enterPauseMenu(const core::Context& context);
// Belongs to the room PauseControls3; the next two belong to PauseControls and PauseControls2.
void enterControlsMenu(const core::Context& context);
void enterControlsScreen(const core::Context& context);
void enterSpecialsScreen(const core::Context& context);
void enterCredits(const core::Context& context);
void enterCongrats(const core::Context& context);

}  // namespace frontend
