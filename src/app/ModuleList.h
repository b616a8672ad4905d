// Drives the managers through the game's life, and tells them of the changes that concern all. Any game code may
// include this; who is called, and in which order, stands in Modules.cpp and FanOuts.cpp. Every step runs inside the
// guard, so one that fails does not keep the others from running.
#pragma once

#include <cstdint>
#include <string>

#include "core/DeveloperFlags.h"

namespace kelm::ModuleList {

void Init();
void DelayInit();
void Reset();
void UnInit();
void Update();

// The player is back at the login screen.
void ReLoginGame();
// The lost connection to the game server is up again.
void ReConnect();
// That connection is about to be closed on purpose.
void LogicSocketClose();
void LoadSceneStart();
// A map has loaded, or the login scene.
void LoadSceneFinished();
void LoginSceneLoadFinished();
// Does nothing unless the level rose.
void LevelChange(uint32_t nowLevel, uint32_t lastLevel);
// A text typed into chat, after the developer console has run the command it names; the console's reply, or the
// text itself when it names none.
std::string chatInputGM(const std::string& text);

}  // namespace kelm::ModuleList
