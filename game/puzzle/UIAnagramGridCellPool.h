/*
 * Pools letter tiles; all behaviour comes from the UIObjectPool template.
 */
#pragma once
#include "puzzle/UIAnagramGridCell.h"
#include "ui/UIObjectPool.h"

class UIAnagramGridCellPool : public UIObjectPool<UIAnagramGridCell> {};
