// SPDX-License-Identifier: GPL-3.0-or-later
// region_page.cpp - the region properties page: boxes filled from a placement, checked and written on OK.
#include "ui/skin/region_page.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <optional>

namespace {
// Turns a placement into text boxes and back. The constructor makes each box through AddBox, which
// pairs it with a pointer to the int it shows; Save walks those pairs, parsing all the texts
// before it stores a number. The caller's params must therefore outlive the page.
constexpr int kBoxWidth = 48;

// Blanks around the number are allowed, a sign too; anything else, or a number beyond the
// integer range, is not an integer.
std::optional<int> ParseInteger(const QString& text)
{
    static const QRegularExpression kForm(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
    if (!kForm.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    // The pattern sets no limit on digits, so the range is checked here: "2147483648" matches but
    // leaves ok false.
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

QHBoxLayout* Row(const QString& label, QWidget* parent)
{
    // Made without a parent: the caller must place the row in a widget or another layout, which
    // then owns it.
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(label, parent));
    return row;
}
} // namespace

RegionPage::RegionPage(GeometryParams& params, bool fromEditable, const QColor& dialogColor, QWidget* parent)
    : SkinColoredPage(dialogColor, parent), m_params(params)
{
    setObjectName(QStringLiteral("rgnPage"));
    setWindowTitle(QLatin1String(kTitle));

    auto* window = new QGroupBox(QStringLiteral("Window"), this);
    auto* windowRow = Row(QStringLiteral("X, Y, W, H:"), window);
    for (auto [name, field] :
         {std::pair{"x", &params.x}, {"y", &params.y}, {"width", &params.width}, {"height", &params.height}})
        windowRow->addWidget(AddBox(name, field));
    windowRow->addStretch(1);
    // AddBox makes its boxes children of the page; setting the layout moves them into the group.
    window->setLayout(windowRow);

    auto* from = new QGroupBox(QStringLiteral("Poin From"), this);
    auto* fromRow = Row(QStringLiteral("X,Y:"), from);
    for (auto [name, field] : {std::pair{"fromX", &params.fromX}, {"fromY", &params.fromY}}) {
        QLineEdit* box = AddBox(name, field);
        // A disabled box is still registered, so Save parses it too and writes back the number it
        // was opened with.
        box->setEnabled(fromEditable);
        fromRow->addWidget(box);
    }
    fromRow->addStretch(1);
    from->setLayout(fromRow);

    auto* region = new QGroupBox(QStringLiteral("Region"), this);
    m_shape = new QComboBox(region);
    m_shape->setObjectName(QStringLiteral("shapeList"));
    m_shape->setEditable(true);
    // Otherwise Enter would add typed text as a new item, and ChosenShape could return an index
    // that is no shape.
    m_shape->setInsertPolicy(QComboBox::NoInsert);
    m_shape->addItems(
        {QStringLiteral("Rectangle"), QStringLiteral("RoundRectangle"), QStringLiteral("Ellipse")});
    // The item index serves as the shape number, so the items' order matters. An unknown shape
    // selects nothing.
    m_shape->setCurrentIndex(params.shape >= kShapeRect && params.shape <= kShapeEllipse ? params.shape : -1);
    m_shape->setMinimumWidth(150);
    auto* typeRow = Row(QStringLiteral("Type:"), region);
    typeRow->addWidget(m_shape);
    typeRow->addStretch(1);
    auto* regionRow = Row(QStringLiteral("X, Y, W, H, RX, RY:"), region);
    for (auto [name, field] : {std::pair{"rgnX", &params.rgnX},
                               {"rgnY", &params.rgnY},
                               {"rgnWidth", &params.rgnWidth},
                               {"rgnHeight", &params.rgnHeight},
                               {"rgnRX", &params.rgnRX},
                               {"rgnRY", &params.rgnRY}})
        regionRow->addWidget(AddBox(name, field));
    regionRow->addStretch(1);
    auto* regionColumn = new QVBoxLayout(region);
    regionColumn->addLayout(typeRow);
    regionColumn->addLayout(regionRow);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(window);
    layout->addWidget(from);
    layout->addWidget(region);
    layout->addStretch(1);
}

QLineEdit* RegionPage::AddBox(const char* name, int* field)
{
    auto* box = new QLineEdit(QString::number(*field), this);
    box->setObjectName(QLatin1String(name));
    box->setFixedWidth(kBoxWidth);
    // The constructor's 4 + 2 + 6 calls fill the twelve slots exactly. The index is unchecked and
    // Save reads every slot, so a box added or removed means resizing both arrays.
    m_boxes[m_boxCount++] = {box, field};
    return box;
}

int RegionPage::ChosenShape() const
{
    // Matches the whole text without regard to case: "ellipse" gives 2, "Ell" gives -1.
    return m_shape->findText(m_shape->currentText(), Qt::MatchFixedString);
}

bool RegionPage::Save()
{
    // Numbers wait here so that a bad seventh box cannot leave the first six fields changed.
    std::array<int, 12> values{};
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        const std::optional<int> value = ParseInteger(m_boxes[i].edit->text());
        if (!value) {
            QMessageBox::warning(this, QStringLiteral("Chime Warden Plus"), QLatin1String(kNotAnInteger));
            m_boxes[i].edit->setFocus();
            m_boxes[i].edit->selectAll();
            return false;
        }
        values[i] = *value;
    }
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        *m_boxes[i].field = values[i];
    // Text that names no item keeps the old shape and still counts as success.
    if (const int shape = ChosenShape(); shape >= 0)
        m_params.shape = shape;
    return true;
}
