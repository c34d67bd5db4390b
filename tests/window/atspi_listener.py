#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A screen reader's ears for the real-window tests: registers with the AT-SPI registry for the
# focus, name and showing events a screen reader speaks from, and prints each one on a line:
# event type, detail, name, description and role, separated by tabs.
import sys
import time

from gi.repository import Gio, GLib

# The accessibility bus is started beside this script; wait until it answers.
session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
for attempt in range(200):
    try:
        session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                          None, None, Gio.DBusCallFlags.NONE, 1000, None)
        break
    except GLib.Error:
        time.sleep(0.05)

import pyatspi  # noqa: E402  (connects to the accessibility bus when first used)


def heard(event):
    try:
        source = event.source
        fields = [event.type, str(event.detail1), source.name, source.description,
                  source.getRoleName()]
    except Exception:  # the object went away meanwhile: nothing a screen reader could say
        return
    print("\t".join(field.replace("\t", " ").replace("\n", " ") for field in fields), flush=True)


pyatspi.Registry.registerEventListener(heard, "object:state-changed:focused",
                                       "object:state-changed:showing",
                                       "object:property-change:accessible-name")
print("listening", flush=True)
pyatspi.Registry.start()
