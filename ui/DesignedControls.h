#pragma once

#include <QFont>
#include <QString>

#include <functional>
#include <map>
#include <span>
#include <string_view>

#include "forms/control_design.h"

class QWidget;

namespace velkaro {

// The font of a layout row.
QFont DesignedFont(const FontDesign& font);

// The widgets made from a layout table, by their rows' names.
using DesignedWidgets = std::map<std::string_view, QWidget*, std::less<>>;

// Makes a widget for the kinds a window makes its own way (the byte-limited
// boxes, the links); nullptr leaves the row to the common kinds.
using MakeOwnKindWidget = std::function<QWidget*(const ControlDesign& row, QWidget* parent)>;

// Makes every row of `rows` as a child of `client`, or of the frame its row
// names, with its name, place, size, font, colour and text, and chains the
// rows that take the focus in their designed tab order. Labels that `fit`
// size themselves to their captions, at their designed places.
enum class LabelSize { Designed, FitCaption };
DesignedWidgets MakeDesignedWidgets(QWidget* client, std::span<const ControlDesign> rows,
                                    const MakeOwnKindWidget& makeOwnKind, LabelSize labelSize);

}  // namespace velkaro
