/*
 * Gives the general object pool a concrete type for crossword squares.
 */
#pragma once
#include "puzzle/UIWordGridCell.h"
#include "ui/UIObjectPool.h"

class UIWordGridCellPool : public UIObjectPool<UIWordGridCell> {};
