#include "calendar_dialog.h"

#include "application.h"
#include "calendar_folder.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cstdint>

namespace {

using calc::production::Basis;

// Years in a row, one number for one year: «2013–2026», «2028».
QString yearsText(std::int64_t first, std::int64_t last) {
    return first == last ? QString::number(first) : QStringLiteral("%1–%2").arg(first).arg(last);
}

QString basisText(Basis basis, const std::string& source) {
    switch (basis) {
    case Basis::Decree: return QStringLiteral("постановления Правительства");
    case Basis::File: return QStringLiteral("файл %1").arg(QString::fromStdString(source));
    case Basis::Rule: return QStringLiteral("правило Трудового кодекса — предварительно");
    }
    return {};
}

// A country's code as the xmlcalendar files write it: two letters for a
// country (ru, by, kz), a longer word for a region of Russia (tatar).
bool isOtherCountry(const QString& code) {
    return code.size() == 2 && code.compare(QLatin1String("ru"), Qt::CaseInsensitive) != 0;
}

// The country column of a file's row: the country, a region's as
// «ru, регион tatar», a warning for another country's calendar, whose
// holidays replace a Russian year's.
QString countryText(const QString& code) {
    if (code.isEmpty()) return {};
    if (isOtherCountry(code)) return QStringLiteral("календарь другой страны: %1").arg(code);
    if (code.size() == 2) return code;
    return QStringLiteral("ru, регион %1").arg(code);
}

QString chooseWithFileDialog(QWidget* parent) {
    return QFileDialog::getOpenFileName(
        parent, QStringLiteral("Добавить производственный календарь"), QDir::homePath(),
        // Both cases: the file dialog's filter tells them apart on Linux.
        QStringLiteral("Производственный календарь (*.xml *.XML)"));
}

}  // namespace

TCalendarDialog::TCalendarDialog(CalendarFolder& folder, QWidget* parent)
    : QDialog(parent), folder_(folder), chooseFile_(chooseWithFileDialog) {
    setObjectName(QStringLiteral("CalendarFiles"));
    setWindowTitle(QStringLiteral("Производственный календарь"));

    auto* about = new QLabel(
        QStringLiteral("Откуда взяты рабочие дни каждого года. Год из файла заменяет "
                       "встроенный: так добавляют новое постановление или календарь региона."),
        this);
    about->setWordWrap(true);

    years_ = new QTreeWidget(this);
    years_->setObjectName(QStringLiteral("CalendarYears"));
    years_->setAccessibleName(QStringLiteral("Годы и откуда они взяты"));
    years_->setHeaderLabels(
        {QStringLiteral("Годы"), QStringLiteral("Откуда"), QStringLiteral("Страна")});
    years_->setRootIsDecorated(false);
    years_->setAllColumnsShowFocus(true);
    years_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    years_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    years_->header()->setStretchLastSection(true);

    refused_ = new QLabel(this);
    refused_->setObjectName(QStringLiteral("RefusedCalendarFiles"));
    refused_->setWordWrap(true);
    refused_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    auto* where = new QLabel(
        QStringLiteral("Папка файлов: %1").arg(QDir::toNativeSeparators(folder_.path())), this);
    where->setObjectName(QStringLiteral("CalendarFolderPath"));
    where->setWordWrap(true);
    where->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("CalendarFilesStatus"));
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    status_->hide();

    auto* add = new QPushButton(QStringLiteral("Добавить файл…"), this);
    add->setObjectName(QStringLiteral("AddCalendarFile"));
    remove_ = new QPushButton(QStringLiteral("Убрать файл"), this);
    remove_->setObjectName(QStringLiteral("RemoveCalendarFile"));
    restore_ = new QPushButton(QStringLiteral("Вернуть файл"), this);
    restore_->setObjectName(QStringLiteral("RestoreCalendarFile"));
    restore_->hide();
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove_);
    buttons->addWidget(restore_);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(about);
    layout->addWidget(years_, 1);
    layout->addWidget(refused_);
    layout->addWidget(status_);
    layout->addWidget(where);
    layout->addLayout(buttons);

    connect(add, &QPushButton::clicked, this, [this] {
        TApplication::runHandler([this] {
            const QString path = chooseFile_(this);
            if (!path.isEmpty()) addFile(path);
        });
    });
    connect(remove_, &QPushButton::clicked, this, [this] {
        TApplication::runHandler([this] {
            const QString name = selectedFile();
            if (!name.isEmpty()) removeFile(name);
        });
    });
    connect(restore_, &QPushButton::clicked, this,
            [this] { TApplication::runHandler([this] { restoreFile(); }); });
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(years_, &QTreeWidget::currentItemChanged, this,
            [this] { remove_->setEnabled(!selectedFile().isEmpty()); });
    showFolder();
    // Room for the longest row, the rule's, and a country's warning beside it, whole.
    resize(sizeHint().expandedTo(QSize(fontMetrics().averageCharWidth() * 115, 0)));
}

void TCalendarDialog::setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

void TCalendarDialog::addFile(const QString& path) {
    const CalendarFolder::Addition addition = folder_.prepare(path);
    if (addition.replaces && !replacementConfirmed(addition)) return;
    const QString name = folder_.add(addition);
    showFolder();
    emit calendarChanged();
    if (addition.replaces) {
        // The years the old file gave and the new one does not: where they went.
        tell(QStringLiteral("Файл «%1» заменён.").arg(name) +
             (addition.yearsTakenAway.isEmpty()
                  ? QString()
                  : QLatin1Char(' ') +
                        yearsBasisSentence(addition.calendar, addition.yearsTakenAway,
                                           YearsTense::IsNow) +
                        QLatin1Char('.')));
    } else {
        tell(QStringLiteral("Файл «%1» добавлен.").arg(name));
    }
    // The new file's row selected, to be seen and removed again.
    for (int row = 0; row < years_->topLevelItemCount(); ++row) {
        if (years_->topLevelItem(row)->data(0, Qt::UserRole).toString() == name) {
            years_->setCurrentItem(years_->topLevelItem(row));
            break;
        }
    }
}

bool TCalendarDialog::replacementConfirmed(const CalendarFolder::Addition& addition) {
    QMessageBox box(QMessageBox::Question, windowTitle(),
                    QStringLiteral("Заменить файл «%1»?").arg(addition.name),
                    QMessageBox::Yes | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("ReplaceCalendarFile"));
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Заменить"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    // The safe answer for Enter and Escape alike.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    QString words = QStringLiteral("В папке уже есть файл с таким именем: новый займёт его место.");
    if (!addition.yearsTakenAway.isEmpty()) {
        words += QStringLiteral(" В новом нет того, что давал старый: ") +
                 yearsBasisSentence(addition.calendar, addition.yearsTakenAway, YearsTense::WillBe) +
                 QLatin1Char('.');
    }
    box.setInformativeText(words);
    return box.exec() == QMessageBox::Yes;
}

void TCalendarDialog::removeFile(const QString& name) {
    // The years the file gives, and where they come from once it is gone.
    QList<std::int64_t> years;
    const std::string source = name.toStdString();
    for (std::int64_t year = calc::production::kFirstYear; year <= calc::production::kLastYear; ++year) {
        if (folder_.calendar().sourceOf(year) == source) years.append(year);
    }
    removedBytes_ = folder_.remove(name);
    removedName_ = name;
    showFolder();
    emit calendarChanged();
    QString words = QStringLiteral("Файл «%1» убран.").arg(name);
    if (!years.isEmpty()) {
        words += QLatin1Char(' ') + yearsBasisSentence(folder_.calendar(), years, YearsTense::IsNow) +
                 QLatin1Char('.');
    }
    if (!removedBytes_.isEmpty()) words += QStringLiteral(" Его можно вернуть кнопкой «Вернуть файл».");
    tell(words);
    restore_->setVisible(!removedBytes_.isEmpty());
}

void TCalendarDialog::restoreFile() {
    if (removedBytes_.isEmpty()) return;
    folder_.restore(removedName_, removedBytes_);
    removedBytes_.clear();
    restore_->hide();
    showFolder();
    emit calendarChanged();
    tell(QStringLiteral("Файл «%1» возвращён.").arg(removedName_));
}

void TCalendarDialog::tell(const QString& what) {
    status_->setText(what);
    status_->setVisible(!what.isEmpty());
}

QString TCalendarDialog::selectedFile() const {
    const QTreeWidgetItem* item = years_->currentItem();
    return item != nullptr ? item->data(0, Qt::UserRole).toString() : QString();
}

void TCalendarDialog::showFolder() {
    struct Row {
        QString years, basis, country, file, tooltip;
    };
    QList<Row> rows;
    const calc::production::Calendar& calendar = folder_.calendar();
    // The years in runs of one basis and source.
    std::int64_t first = calc::production::kFirstYear;
    for (std::int64_t year = first; year <= calc::production::kLastYear; ++year) {
        const bool runEnds = year == calc::production::kLastYear ||
                             calendar.basisOf(year + 1) != calendar.basisOf(year) ||
                             calendar.sourceOf(year + 1) != calendar.sourceOf(year);
        if (runEnds) {
            const Basis basis = calendar.basisOf(year);
            const QString source = QString::fromStdString(calendar.sourceOf(year));
            const bool file = basis == Basis::File;
            rows.append({yearsText(first, year), basisText(basis, source.toStdString()),
                         file ? countryText(folder_.countryOf(source)) : QString(),
                         file ? source : QString(), QString()});
            first = year + 1;
        }
    }
    QStringList messages;
    for (const CalendarFolder::Refusal& refusal : folder_.refused()) {
        rows.append({QStringLiteral("—"), QStringLiteral("файл %1 не принят").arg(refusal.file),
                     QString(), refusal.file, refusal.message});
        messages.append(refusal.message);
    }

    // The rows set in place, the selection kept only on the same file, and
    // the list laid out and drawn again now: what is drawn is the rows.
    const QString selected = selectedFile();
    while (years_->topLevelItemCount() > rows.size()) {
        delete years_->takeTopLevelItem(years_->topLevelItemCount() - 1);
    }
    QTreeWidgetItem* current = nullptr;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        QTreeWidgetItem* item = i < years_->topLevelItemCount()
                                    ? years_->topLevelItem(static_cast<int>(i))
                                    : new QTreeWidgetItem(years_);
        // What a screen reader hears of any cell of the row: the whole row.
        QString heard = row.years == QStringLiteral("—")
                            ? row.basis
                            : row.years + QStringLiteral(" — ") + row.basis;
        if (!row.country.isEmpty()) heard += QStringLiteral(", ") + row.country;
        for (int column = 0; column < 3; ++column) {
            item->setText(column, column == 0 ? row.years : column == 1 ? row.basis : row.country);
            item->setData(column, Qt::AccessibleTextRole, heard);
        }
        item->setData(0, Qt::UserRole, row.file);
        item->setToolTip(1, row.tooltip);
        item->setIcon(2, isOtherCountry(folder_.countryOf(row.file)) && !row.country.isEmpty()
                             ? style()->standardIcon(QStyle::SP_MessageBoxWarning)
                             : QIcon());
        if (!selected.isEmpty() && row.file == selected) current = item;
    }
    if (current != nullptr) {
        years_->setCurrentItem(current);
    } else {
        years_->setCurrentItem(nullptr);
        years_->clearSelection();
    }
    years_->doItemsLayout();
    years_->viewport()->update();

    refused_->setText(QStringLiteral("Не приняты:\n") + messages.join(QLatin1Char('\n')));
    refused_->setVisible(!messages.isEmpty());
    remove_->setEnabled(!selectedFile().isEmpty());
}
