// What a person cannot read or reach on a form's window as it is shown: a caption cut or covered,
// a control outside its parent, a speed button with nothing drawn. The checks that the photographed
// sheets and dialogs share.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QWidget>

#include <set>
#include <string>

#include "host/gui/QtConvert.h"
#include "platform/ui/Form.h"

namespace vorda::test {

namespace defeitos {

inline std::string Nome(const QWidget* w)
{
    return w->objectName().toStdString();
}

inline std::string Onde(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// A widget of one of the form's controls (not one of Qt's own parts).
inline bool DeControle(const QWidget* w, const ui::Form& form)
{
    return !w->objectName().isEmpty() && form.FindComponent(gui::FromQt(w->objectName())) != nullptr;
}

// The extent of a label's text inside its widget, in the parent's coordinates.
inline QRect AreaDoTexto(const QLabel& label)
{
    const QFontMetrics medida = label.fontMetrics();
    const QRect texto = medida.boundingRect(label.contentsRect(), static_cast<int>(label.alignment()), label.text());
    return texto.translated(label.pos());
}

}  // namespace defeitos

// What the person cannot read or reach on the form's window as it is shown now.
inline std::set<std::string> Defeitos(QWidget& janela, const ui::Form& form)
{
    using namespace defeitos;
    std::set<std::string> achados;
    for (QWidget* w : janela.findChildren<QWidget*>()) {
        if (!w->isVisible() || !DeControle(w, form)) continue;
        QWidget* pai = w->parentWidget();
        if (pai && DeControle(pai, form) && !pai->rect().contains(w->geometry()))
            achados.insert(Nome(w) + " (" + Onde(w->geometry()) + ") sai de " + Nome(pai) + " (" + Onde(pai->rect()) +
                           ")");
        const QFontMetrics medida = w->fontMetrics();
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty() && !label->wordWrap()) {
            if (medida.horizontalAdvance(label->text()) > label->contentsRect().width() ||
                medida.height() > label->contentsRect().height())
                achados.insert(Nome(w) + " corta \"" + label->text().toStdString() + "\"");
            // A label is painted under the windowed controls beside it.
            const QRect texto = AreaDoTexto(*label);
            for (QWidget* irmao : pai->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (irmao != w && irmao->isVisible() && DeControle(irmao, form) && !qobject_cast<QLabel*>(irmao) &&
                    irmao->geometry().intersects(texto))
                    achados.insert(Nome(irmao) + " cobre \"" + label->text().toStdString() + "\"");
        }
        if (auto* grupo = qobject_cast<QGroupBox*>(w);
            grupo && medida.horizontalAdvance(grupo->title()) + 2 * medida.averageCharWidth() > grupo->width())
            achados.insert(Nome(w) + " corta o título \"" + grupo->title().toStdString() + "\"");
        auto* botao = qobject_cast<QAbstractButton*>(w);
        if (!botao) continue;
        if ((qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) && w->sizeHint().width() > w->width())
            achados.insert(Nome(w) + " corta \"" + botao->text().toStdString() + "\"");
        if (auto* rapido = qobject_cast<QToolButton*>(w)) {
            if (rapido->icon().isNull() && rapido->text().isEmpty()) achados.insert(Nome(w) + " não se vê");
            if (rapido->toolButtonStyle() == Qt::ToolButtonTextOnly &&
                medida.horizontalAdvance(rapido->text()) + 4 > rapido->width())
                achados.insert(Nome(w) + " corta \"" + rapido->text().toStdString() + "\"");
        }
    }
    return achados;
}

}  // namespace vorda::test
