"""Walks the running program's accessibility tree over AT-SPI, as a screen
reader does, and checks what it hears (atspi_test.sh starts everything).

The window: every control it shows has a role and a name, the fields and
buttons the ones the design gives them. The calendar (F4 in the first date
field): its heading's controls named; its days a table of six weeks of seven
days without hidden children, the weekdays and weeks as its headers in
words, every day by its date in words; and the day the keyboard is on told
by its date and what the production calendar makes of it, as it moves with
the arrows and comes back from the heading by Tab. After Calculate (Enter in
a field): the new difference, the new date and a failure told once by a
notification that starts showing, which Orca presents wherever the keyboard
is, the keyboard staying put. A result reached by F6 and copied by
Ctrl+Shift+C, the keyboard alone. Exits 1 at the first thing heard wrong,
saying what."""

import atexit
import datetime
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TITLE = sys.argv[1]
PROGRAM = sys.argv[2]
WEEKDAYS = ["понедельник", "вторник", "среда", "четверг", "пятница", "суббота", "воскресенье"]
MONTHS = ["января", "февраля", "марта", "апреля", "мая", "июня", "июля", "августа",
          "сентября", "октября", "ноября", "декабря"]
# What the production calendar calls a day, after its date; a holiday a
# calendar file names, with the file's title in «».
DAY_WORDS = r"(сокращённый рабочий день|рабочий день|выходной день|" \
            r"нерабочий праздничный день( «[^»]+»)?)( \(перенос\))?( \((предварительно|по файлу [^)]+)\))?"

failures = 0


def check(ok, what):
    global failures
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures += 1


def long_date(day):
    """A date as the program writes it out: "пятница, 18 декабря 2026 г."."""
    return f"{WEEKDAYS[day.weekday()]}, {day.day} {MONTHS[day.month - 1]} {day.year} г."


def pump(seconds):
    """Lets the events that came in be heard."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(find, what, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found is not None:
            return found
        pump(0.2)
    print(f"FAIL {what}: not there after {seconds} s", flush=True)
    sys.exit(1)


def children(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield child


def showing(node):
    """Everything under node that is on the screen."""
    for child in children(node):
        if child.getState().contains(pyatspi.STATE_SHOWING):
            yield child
            yield from showing(child)


heard = []  # (role, name) of each object the focus went to, in turn


def on_focus(event):
    if event.detail1 == 1:
        heard.append((event.source.getRoleName(), event.source.name))


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")

notified = []  # the labels' words of each notification that started showing


def on_showing(event):
    # As Orca presents a notification: its role, then the labels it shows.
    source = event.source
    if event.detail1 == 1 and source.getRoleName() == "notification":
        labels = [c.name for c in children(source) if c.getRoleName() == "label" and
                  c.getState().contains(pyatspi.STATE_SHOWING)]
        notified.append("\n".join(labels))


pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
# The program starts only once the listener is registered: the toolkit asks
# the registry which events anybody listens to when it starts, and one
# registered while it starts may never be sent.
pump(0.5)
program = subprocess.Popen([PROGRAM])
atexit.register(program.kill)


def key(keysym):
    """A key pressed and released on the X server, as a user types it."""
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    pump(0.6)
    # A slow machine: wait a little longer for the first word.
    end = time.monotonic() + 3
    while not heard and time.monotonic() < end:
        pump(0.1)
    pump(0.2)


def last_heard():
    return heard[-1] if heard else ("nothing", "")


desktop = pyatspi.Registry.getDesktop(0)


def application():
    for app in children(desktop):
        if app.name == "sutomer" and app.childCount > 0:
            return app
    return None


app = wait_for(application, "the program on the accessibility bus")
window = wait_for(lambda: next((w for w in children(app) if w.name == TITLE), None),
                  f"the window «{TITLE}»")
check(window.getRoleName() in ("frame", "window"),
      f"the window is a frame: {window.getRoleName()}")

# Every control of the window, by its role and name.
controls = {(c.getRoleName(), c.name) for c in showing(window)}
for role, name in [("text", "1 дата"), ("text", "2 дата"), ("text", "Дата"),
                   ("text", "Приращение"), ("push button", "Вычислить"),
                   ("push button", "Нулевой отсчет"), ("label", "1 дата:"),
                   ("label", "Приращение:")]:
    check((role, name) in controls, f"the window has the {role} «{name}»")
for node in showing(window):
    check(node.name.strip() != "" and node.getRoleName() not in ("unknown", "invalid"),
          f"a {node.getRoleName()} of the window is named: «{node.name}»")

# The calendar under the first date field.
field = next(c for c in children(window) if c.name == "1 дата")
text = field.queryText().getText(0, -1)
shown = datetime.datetime.strptime(text, "%d.%m.%Y").date()
check(field.description == long_date(shown),
      f"the field's description is its date in words: «{field.description}»")
check(field.queryComponent().grabFocus(), "the first date field takes the keyboard")
pump(0.5)
heard.clear()
key(0xFFC1)  # F4
calendar = wait_for(lambda: next((w for w in children(app) if w.name == "Календарь"), None),
                    "the calendar «Календарь» among the program's windows")

heading = {(c.getRoleName(), c.name): c for c in showing(calendar)}
for role, name in [("push button", "Предыдущий месяц"), ("push button", "Следующий месяц"),
                   ("push button", "Месяц"), ("push button", "Год"), ("table", "Дни месяца")]:
    check((role, name) in heading, f"the calendar has the {role} «{name}»")
month = heading.get(("push button", "Месяц"))
check(month is not None and month.description.lower() ==
      ["январь", "февраль", "март", "апрель", "май", "июнь", "июль", "август", "сентябрь",
       "октябрь", "ноябрь", "декабрь"][shown.month - 1],
      f"the month button tells the month: «{month.description if month else ''}»")
year = heading.get(("push button", "Год"))
check(year is not None and year.description == str(shown.year),
      f"the year button tells the year: «{year.description if year else ''}»")
for node in showing(calendar):
    check(node.name.strip() != "" and node.getRoleName() not in ("unknown", "invalid"),
          f"a {node.getRoleName()} of the calendar is named: «{node.name}»")

grid = heading[("table", "Дни месяца")]
# A table of six weeks of seven days, the weekdays heading its columns and
# the weeks its rows.
table = grid.queryTable()
check((table.nRows, table.nColumns) == (6, 7),
      f"the days are a table of 6 rows and 7 columns: {table.nRows} × {table.nColumns}")
column_headers = [getattr(table.getColumnHeader(c), "name", None) for c in range(table.nColumns)]
check(column_headers == WEEKDAYS, f"the weekdays head the columns in words: {column_headers}")
row_headers = [getattr(table.getRowHeader(r), "name", None) for r in range(table.nRows)]
check(len(row_headers) == 6 and all(re.fullmatch(r"неделя \d{1,2}", h or "") for h in row_headers),
      f"the weeks head the rows in words: {row_headers}")
day_name = re.compile(r"(" + "|".join(WEEKDAYS) + r"), \d{1,2} (" + "|".join(MONTHS) +
                      r") \d{1,4} г\.(, " + DAY_WORDS + r")?")
days = [table.getAccessibleAt(r, c).name for r in range(6) for c in range(7)]
check(all(day_name.fullmatch(d) for d in days) and len(set(days)) == 42,
      f"the 42 days are named by their dates in words: {days[:2]}…")
check(days[0].startswith("понедельник, ") and days[-1].startswith("воскресенье, "),
      f"the weeks run from Monday to Sunday: {days[0]} … {days[-1]}")
# Its children are the days by rows, each once and on the screen: the
# bridge takes a child's number as its row times seven plus its column.
cells = list(children(grid))
check(len(cells) == grid.childCount == 6 * 7,
      f"the table has a child for each day shown: {len(cells)} of {grid.childCount}")
check(all(c.getState().contains(pyatspi.STATE_SHOWING) for c in cells),
      "none of the table's children is hidden")
check([c.name for c in cells] == days and all(c.getRoleName() == "table cell" for c in cells),
      "the days are the children, in their order")
check(all(table.getRowColumnExtentsAtIndex(i)[:3] == (True, i // 7, i % 7) for i in range(42)),
      "each child's row and column are those of its number")

# The day the keyboard is on, heard last, and as it moves.
for keysym, step, what in [(None, 0, "on opening"), (0xFF53, 1, "after Right"),
                           (0xFF54, 7, "after Down"), (0xFF51, -1, "after Left")]:
    if keysym is not None:
        heard.clear()
        key(keysym)
    shown += datetime.timedelta(days=step)
    role, name = last_heard()
    expected = re.escape(long_date(shown)) + ", " + DAY_WORDS
    check(role == "table cell" and re.fullmatch(expected, name) is not None,
          f"{what}: the focus is on «{name}» ({role}), {long_date(shown)} expected")

# Shift+Tab from the days to the heading's last control, Tab back to the
# day the keyboard was on.
heard.clear()
key(0xFE20)  # Shift+Tab (ISO_Left_Tab)
check(last_heard() == ("push button", "Следующий месяц"),
      f"Shift+Tab: the focus is on the next month's arrow: {last_heard()}")
heard.clear()
key(0xFF09)  # Tab
role, name = last_heard()
check(role == "table cell" and name.startswith(long_date(shown)),
      f"Tab: the focus is back on «{name}» ({role}), {long_date(shown)} expected")

heard.clear()
key(0xFF1B)  # Escape
pump(0.5)
check(all(w.name != "Календарь" for w in children(app)), "Escape closes the calendar")
check(last_heard() == ("text", "1 дата"),
      f"the keyboard is back in the field: {last_heard()}")



def press(*keysyms):
    for keysym in keysyms:
        pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
        pump(0.1)


def digits(text):
    return [ord(c) for c in text]


def calculate(what):
    """Enter, and what a screen reader was told after it."""
    notified.clear()
    heard.clear()
    press(0xFF0D)  # Enter
    end = time.monotonic() + 5
    while not notified and time.monotonic() < end:
        pump(0.1)
    pump(0.5)
    check(not heard, f"{what}: the keyboard stays where it is: {heard}")
    return notified[:]


today = datetime.date.today()
increment = next(c for c in children(window) if c.name == "Приращение")
# The first date typed over from its start (the keyboard is back in it).
press(0xFF50, *digits("01012000"))
days = (datetime.date(2000, 1, 1) - today).days
told = calculate("a difference")
check(len(told) == 1 and re.search(rf"(^|\n)= {days} (день|дня|дней)($|\n)", told[0]),
      f"a difference is told once: {told}, {days} days expected")
check(increment.queryComponent().grabFocus(), "the increment takes the keyboard")
pump(0.5)
press(0xFF57, 0xFF08, *digits("10"))
shifted = today + datetime.timedelta(days=10)
told = calculate("a shift")
check(told == [f"= {shifted:%d.%m.%Y}"],
      f"the new date alone is told once: {told}, {shifted:%d.%m.%Y} expected")

# The new date reached from the increment by F6, heard with its date in
# words, copied with Ctrl+Shift+C and pasted back into the increment, whose
# paste takes the first line: the keyboard alone.
def with_modifiers(mask, keysym):
    pyatspi.Registry.generateKeyboardEvent(mask, None, pyatspi.KEY_LOCKMODIFIERS)
    press(keysym)
    pyatspi.Registry.generateKeyboardEvent(mask, None, pyatspi.KEY_UNLOCKMODIFIERS)
    pump(0.1)


CONTROL, SHIFT = 4, 1
heard.clear()
key(0xFFC3)  # F6
role, name = last_heard()
check((role, name) == ("label", f"= {shifted:%d.%m.%Y}"),
      f"F6 reaches the new date: «{name}» ({role})")
result = next((c for c in children(window) if c.name == f"= {shifted:%d.%m.%Y}"), None)
check(result is not None and result.description == long_date(shifted),
      f"the result is heard with its date in words: «{result.description if result else ''}»")
with_modifiers(CONTROL | SHIFT, ord("c"))
heard.clear()
key(0xFF1B)  # Escape
check(last_heard() == ("text", "Приращение"), f"Escape goes back to the field: {last_heard()}")
with_modifiers(CONTROL, ord("a"))
with_modifiers(CONTROL, ord("v"))
pump(0.3)
pasted = increment.queryText().getText(0, -1)
check(pasted == f"= {shifted:%d.%m.%Y}", f"the result copied by keyboard pastes: «{pasted}»")

check(field.queryComponent().grabFocus(), "the first date field takes the keyboard again")
pump(0.5)
press(0xFF50, *digits("99"))
told = calculate("a failure")
check(told == ["1 дата неверно записана!"], f"a failure is told once: {told}")

print("PASS" if failures == 0 else f"{failures} things heard wrong", flush=True)
sys.exit(0 if failures == 0 else 1)
