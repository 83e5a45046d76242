#!/usr/bin/env python3
"""serve-web.py FOLDER [PORT] — serves a web site written by tsumugi-arc web at
http://127.0.0.1:PORT/ (default 8080), with the WebAssembly type browsers compile as they load."""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}


folder = sys.argv[1]
port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
server = http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(Handler, directory=folder))
print(f"tsumugi: the game is served at http://127.0.0.1:{port}/ (Ctrl+C stops)", flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
