/*
 * Builds the keyboard paths between a caption and its fields from widget-level shortcuts and one
 * shared copy action. reach() stores the field it was called for in from_, and goBack() reads it
 * there. The object is a child of the caption and is destroyed with it.
 */
#include "result_keys.h"

#include "label.h"
#include "mask_edit.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QShortcut>

namespace {

const QKeyCombination reachKey = Qt::Key_F6;

}  // namespace

ResultKeys::ResultKeys(TLabel* caption, std::initializer_list<TMaskEdit*> fields)
    : QObject(caption), caption_(caption), firstField_(*fields.begin()) {
    // Must come before the focus policy is set, because QLabel changes that policy itself along
    // with these flags.
    caption_->setTextInteractionFlags(caption_->textInteractionFlags() |
                                      Qt::TextSelectableByKeyboard);
    // Selectable by keyboard would make it a Tab stop.
    caption_->setFocusPolicy(Qt::ClickFocus);

    auto* copy = new QAction(QStringLiteral("Копировать &результат"), this);
    copy->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    // Fires just for a focused widget that carries the action, so several rows can use the same
    // keys without ambiguity.
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(copiedText()); });
    caption_->addAction(copy);
    for (TMaskEdit* field : fields) {
        field->addAction(copy);
        auto* reachIt = new QShortcut(reachKey, field, nullptr, nullptr, Qt::WidgetShortcut);
        connect(reachIt, &QShortcut::activated, this, [this, field] { reach(field); });
    }
    for (const QKeyCombination back : {reachKey, QKeyCombination(Qt::Key_Escape)}) {
        auto* goBackKey = new QShortcut(back, caption_, nullptr, nullptr, Qt::WidgetShortcut);
        connect(goBackKey, &QShortcut::activated, this, &ResultKeys::goBack);
    }
}

QString ResultKeys::copiedText() const {
    const QString caption = caption_->caption();
    const QString description = caption_->toolTip();
    // A tooltip that repeats the caption adds nothing: "5" with "5" copies one line, "5" with "2 +
    // 3" copies two.
    return description.isEmpty() || description == caption ? caption
                                                           : caption + u'\n' + description;
}

void ResultKeys::reach(TMaskEdit* from) {
    from_ = from;
    caption_->setFocus(Qt::ShortcutFocusReason);
    caption_->setSelection(0, static_cast<int>(caption_->caption().size()));
}

void ResultKeys::goBack() {
    // from_ is null until the first F6, for instance after a click on the caption, and again once
    // that field is destroyed.
    TMaskEdit* field = from_ != nullptr ? from_.data() : firstField_;
    field->setFocus(Qt::ShortcutFocusReason);
}
