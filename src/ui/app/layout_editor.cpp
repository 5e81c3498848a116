// SPDX-License-Identifier: GPL-3.0-or-later
// layout_editor.cpp - entering and leaving the layout editing mode, its keys, saving the layout.
#include "ui/app/layout_editor.h"

#include "core/firing/busy_flag.h"
#include "core/settings/settings.h"
#include "core/skin/element_geometry.h"
#include "core/skin/element_table.h"
#include "core/skin/skin_values.h"
#include "ui/app/main_window.h"
#include "ui/app/message_boxes.h"
#include "ui/skin/layout_editing.h"
#include "ui/skin/skin.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>

LayoutEditor::LayoutEditor(MainWindow& window, Settings& options, BusyState& busy, LayoutEditing& editing,
                           QObject* parent)
    : QObject(parent), m_window(window), m_options(options), m_busy(busy), m_editing(editing)
{
    qApp->installEventFilter(this);
}

LayoutEditor::~LayoutEditor()
{
    m_editing.SetOn(false);
}

void LayoutEditor::Enter()
{
    m_window.GetSkin().ShowCursor(CursorRole::MainConstructor, &m_window);
    m_editing.SetOn(true);
    EndDrags();
    // No mask at all: the whole window, whatever size the editing gives it.
    m_window.clearMask();
    m_window.update();
}

void LayoutEditor::Leave()
{
    m_window.GetSkin().ShowCursor(CursorRole::Main, &m_window);
    m_editing.SetOn(false);
    EndDrags();
    m_window.GetSkin().SetWindowShape(&m_window);
    QMessageBox::StandardButton answer = QMessageBox::No;
    {
        BusyScope busy(m_busy);
        answer = QMessageBox::question(&m_window, ProgramCaption(), QLatin1String(kSaveQuestion),
                                       QMessageBox::Yes | QMessageBox::No);
    }
    if (answer == QMessageBox::Yes)
        Save();
    m_window.update();
}

void LayoutEditor::EndDrags()
{
    // A drag that the keys interrupt ends where it is; the pointer is nobody's.
    for (const ElementPlacement& placement : BuiltInElements())
        if (SkinElement* element = m_window.Element(placement.name))
            element->dragging = false;
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}

void LayoutEditor::Save()
{
    // An installed skin is read-only: the layout goes into the user's own copy of it.
    m_options.PrepareSkinForWriting();
    if (m_window.SaveAllGeometry())
        return;
    // The new layout stays in use until the next skin load; only the file is behind.
    BusyScope busy(m_busy);
    const QString path = QFileInfo(QString::fromStdString(m_options.SkinGeometryFile())).absoluteFilePath();
    QMessageBox::warning(&m_window, ProgramCaption(),
                         QStringLiteral("The new geometry could not be written to\n%1.").arg(path));
}

bool LayoutEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &m_window)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool control = key->modifiers() & Qt::ControlModifier;
    if (control && key->key() == Qt::Key_F2) {
        Enter();
        return true;
    }
    if (!m_editing.On())
        return false;
    if (control && key->key() == Qt::Key_F3) {
        m_window.RestoreAllDefaults();
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        Leave();
        return true;
    }
    return false;
}
