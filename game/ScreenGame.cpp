#include "game/ScreenGame.h"

TFrameGame::TFrameGame(QWidget* parent) : TFrameScreen(parent) {}

void TFrameGame::TimerTimer() {}

void TFrameGame::NewGame() {}
