#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Another parser reads our export: every alarm is a VEVENT with a display alarm, each periodical
one has its rule, and the times carry a zone the file defines. Usage: reads_export.py EXPORTER"""
import subprocess
import sys
import tempfile

import icalendar

with tempfile.TemporaryDirectory() as folder:
    path = folder + "/alarms.ics"
    out = subprocess.run([sys.argv[1], path], check=True, capture_output=True, text=True).stdout
    counts = dict(item.split("=") for item in out.split())
    with open(path, "rb") as f:
        calendar = icalendar.Calendar.from_ical(f.read())

events = [c for c in calendar.walk("VEVENT")]
assert len(events) == int(counts["events"]), (len(events), counts)
zones = {str(z["TZID"]) for z in calendar.walk("VTIMEZONE")}
assert zones == {"Europe/Berlin"}, zones
rules = [e for e in events if "RRULE" in e]
assert len(rules) == int(counts["rules"]), (len(rules), counts)
freqs = sorted({r["RRULE"]["FREQ"][0] for r in rules})
assert freqs == ["DAILY", "MONTHLY", "WEEKLY", "YEARLY"], freqs
for event in events:
    start = event.decoded("DTSTART")
    assert start.tzinfo is not None, event
    assert str(event["DTSTART"].params["TZID"]) == "Europe/Berlin"
    alarms = event.walk("VALARM")
    assert len(alarms) == 1 and str(alarms[0]["ACTION"]) == "DISPLAY", event
    assert alarms[0].decoded("TRIGGER").total_seconds() == 0
    assert "X-CHIMEWARDEN-FLAGS" in event
texts = [str(e.get("SUMMARY")) for e in events]
assert "Mondays and Fridays" in texts, texts
assert any("\n" in t and "\u00e4\u20ac" in t for t in texts), texts
print("ok:", len(events), "events,", len(rules), "rules")
