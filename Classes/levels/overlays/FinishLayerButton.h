// The buttons of the card that shows a level's result.
#pragma once

enum class FinishLayerButton { REPLAY = 0, NEXT = 1, MAP = 2 };
