/*
 * Pools blank squares; all behaviour comes from the UIObjectPool template.
 */
#pragma once
#include "puzzle/UIBlank.h"
#include "ui/UIObjectPool.h"

class UIBlankPool : public UIObjectPool<UIBlank> {};
