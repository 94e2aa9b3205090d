#!/usr/bin/python3
"""Asks an X11 window to close as a window manager's close button does: WM_DELETE_WINDOW.

    close_window.py WINDOW_ID
"""
import sys

from Xlib import X, display, protocol

server = display.Display()
window = server.create_resource_object("window", int(sys.argv[1]))
protocols = server.intern_atom("WM_PROTOCOLS")
delete = server.intern_atom("WM_DELETE_WINDOW")
message = protocol.event.ClientMessage(
    window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
window.send_event(message, event_mask=X.NoEventMask)
server.sync()
