/*
 * Turns a layout table into live Qt widgets in two passes. The first takes the rows in table
 * order: each goes to the caller's maker, then to MakeCommon if that yields null, and gets its
 * name, font, colour, text and place. The second chains the focusable rows, which has to wait
 * until all widgets exist. The map of made widgets serves both passes, finding parents and then
 * tab neighbours, before it is returned.
 */
#include "ui/DesignedControls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/QtText.h"

namespace velkaro {

namespace {

// Link labels, memos and edits yield null here, so such a row ends in the logic_error below unless
// the caller's maker supplies its widget. A GroupBox row's text is not used.
QWidget* MakeCommon(const ControlDesign& row, QWidget* parent) {
    const QString text = ToQString(row.Text);
    switch (row.Kind) {
    case ControlKind::PictureButton:
    case ControlKind::OkButton:
        return new QPushButton(text, parent);
    case ControlKind::RadioGroup:
        return new QGroupBox(text, parent);
    case ControlKind::GroupBox:
        return new QGroupBox(parent);
    case ControlKind::RadioButton:
        return new QRadioButton(text, parent);
    case ControlKind::CheckBox:
        return new QCheckBox(text, parent);
    case ControlKind::Label:
        return new QLabel(text, parent);
    case ControlKind::LinkLabel:
    case ControlKind::Memo:
    case ControlKind::Edit:
        break;
    }
    return nullptr;
}

// Frames hold the focus of their buttons and take none themselves.
bool TakesFocus(ControlKind kind) {
    return kind != ControlKind::RadioGroup && kind != ControlKind::GroupBox && kind != ControlKind::Label &&
           kind != ControlKind::LinkLabel;
}

}  // namespace

QFont DesignedFont(const FontDesign& font) {
    QFont designed(ToQString(font.Family));
    designed.setPixelSize(font.Pixels);
    designed.setBold(font.Bold);
    designed.setUnderline(font.Underline);
    return designed;
}

DesignedWidgets MakeDesignedWidgets(QWidget* client, std::span<const ControlDesign> rows,
                                    const MakeOwnKindWidget& makeOwnKind, LabelSize labelSize) {
    DesignedWidgets made;
    std::vector<const ControlDesign*> tabOrder;
    for (const ControlDesign& row : rows) {
        // at() throws std::out_of_range for a name not made yet, so a frame's row must come before
        // the rows inside it.
        QWidget* parent = row.Parent.empty() ? client : made.at(row.Parent);
        QWidget* widget = makeOwnKind ? makeOwnKind(row, parent) : nullptr;
        if (widget == nullptr) {
            widget = MakeCommon(row, parent);
        }
        if (widget == nullptr) {
            throw std::logic_error("no widget for " + std::string(row.Name));
        }
        widget->setObjectName(QString::fromLatin1(row.Name.data(), static_cast<qsizetype>(row.Name.size())));
        // The font before the caption, so that a label sizes itself in its own.
        widget->setFont(DesignedFont(row.Font));
        if (row.Font.Color.Given) {
            QPalette colors = widget->palette();
            colors.setColor(QPalette::WindowText,
                            QColor(row.Font.Color.Red, row.Font.Color.Green, row.Font.Color.Blue));
            widget->setPalette(colors);
        }
        // Reaches widgets from the caller's maker as well; those that are neither edit nor label
        // keep the text they came with.
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            edit->setText(ToQString(row.Text));
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->setText(ToQString(row.Text));
        }
        const Bounds place = row.Place;
        const bool isLabel = row.Kind == ControlKind::Label || row.Kind == ControlKind::LinkLabel;
        if (isLabel && labelSize == LabelSize::FitCaption) {
            widget->move(place.Left, place.Top);
            widget->adjustSize();
        } else {
            widget->setGeometry(place.Left, place.Top, place.Width, place.Height);
        }
        if (row.TabOrder >= 0 && TakesFocus(row.Kind)) {
            tabOrder.push_back(&row);
        }
        // The keys are views, so the characters of the row names must outlive the map.
        made.emplace(row.Name, widget);
    }
    // Rows with equal TabOrder keep their table order.
    std::stable_sort(tabOrder.begin(), tabOrder.end(),
                     [](const ControlDesign* a, const ControlDesign* b) { return a->TabOrder < b->TabOrder; });
    // Rows sorted to 0, 1, 2 link 0 to 1, then 1 to 2; fewer than two leave nothing to link.
    for (std::size_t i = 1; i < tabOrder.size(); ++i) {
        QWidget::setTabOrder(made.at(tabOrder[i - 1]->Name), made.at(tabOrder[i]->Name));
    }
    return made;
}

}  // namespace velkaro
