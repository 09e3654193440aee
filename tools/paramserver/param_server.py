#!/usr/bin/env python3
"""A parameter server for local development of the game's online parameters.

It answers the game's request, an HTTPS GET of /QNGameServer/app/v1/gameParam/<app key>,
from a JSON file that is read again for every request, so it can be edited while the game
runs. The file is either a whole answer ({"code": 0, "dataList": [{"name": ..., "value": ...}]}
or any error answer such as {"code": 3}), served as it is, or a plain object of names and
values ({"QNShareTextList": "..."}), served as a successful answer with those parameters.

It speaks HTTPS only, with a self-signed certificate for 127.0.0.1 made by openssl on start;
the game trusts it through --param-ca:

    tools/paramserver/param_server.py tools/paramserver/params.example.json
    longpo --param-server https://127.0.0.1:8443 --param-ca /tmp/longpo-params-.../cert.pem

--delay SECONDS holds every answer back (a slow server); --self-test checks the server end to
end and, given --game BINARY, that the game applies what it serves.
"""
import argparse
import http.server
import json
import os
import re
import select
import ssl
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

REQUEST_PATH = re.compile(r"^/QNGameServer/app/v1/gameParam/([0-9a-f]{32})$")


def make_certificate(folder):
    """A self-signed certificate for 127.0.0.1 in `folder`; returns (cert, key)."""
    cert, key = os.path.join(folder, "cert.pem"), os.path.join(folder, "key.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj",
                    "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-days", "30",
                    "-keyout", key, "-out", cert],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return cert, key


def answer_for(params_file):
    """The answer body for the current content of the file, or raises ValueError."""
    with open(params_file, encoding="utf-8") as f:
        data = json.load(f)
    if not isinstance(data, dict):
        raise ValueError("the parameter file holds a JSON object")
    if "code" in data:
        return data
    return {"code": 0, "dataList": [{"name": k, "value": v} for k, v in data.items()]}


class Handler(http.server.BaseHTTPRequestHandler):
    server_version = "LongpoParamServer/1"
    params_file = ""
    delay = 0.0

    def do_GET(self):
        match = REQUEST_PATH.match(self.path)
        if not match:
            self.reply(404, {"code": 404, "msg": "not a parameter request"})
            return
        try:
            body = answer_for(self.params_file)
        except (OSError, ValueError) as e:
            self.reply(500, {"code": 500, "msg": str(e)})
            return
        if self.delay > 0:
            time.sleep(self.delay)
        self.reply(200, body)

    def reply(self, status, body):
        data = json.dumps(body, ensure_ascii=False).encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", "application/json; charset=utf-8")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def log_message(self, fmt, *args):
        # The app key is the last part of the path: keep it out of the log.
        sys.stderr.write("param-server: %s\n" % (fmt % args).replace(self.path, "/QNGameServer/app/v1/gameParam/…"))


def serve(params_file, port, folder, delay):
    """Starts the server in a thread; returns (server, url, cert)."""
    cert, key = make_certificate(folder)
    Handler.params_file = os.path.abspath(params_file)
    Handler.delay = delay
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, "https://127.0.0.1:%d" % server.server_address[1], cert


def fetch(url, cert):
    context = ssl.create_default_context(cafile=cert)
    try:
        with urllib.request.urlopen(url, context=context, timeout=5) as r:
            return r.status, json.loads(r.read().decode("utf-8"))
    except urllib.error.HTTPError as e:
        return e.code, json.loads(e.read().decode("utf-8"))


class Game:
    """The game under automation: one JSON command per line in, one answer per line out."""

    def __init__(self, binary, url, cert, data_dir):
        self.proc = subprocess.Popen(
            [binary, "--headless", "--automation", "--data-dir", data_dir, "--param-server",
             url, "--param-ca", cert],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def command(self, cmd):
        self.proc.stdin.write(json.dumps(cmd) + "\n")
        self.proc.stdin.flush()
        ready, _, _ = select.select([self.proc.stdout], [], [], 20)
        if not ready:
            raise RuntimeError("the game did not answer %s" % cmd)
        return json.loads(self.proc.stdout.readline())

    def close(self):
        self.proc.stdin.close()
        self.proc.wait(timeout=20)


def self_test(game_binary):
    key = "3b7e1f9a5c2d8e4f6a0b1c3d5e7f9a2b"
    with tempfile.TemporaryDirectory(prefix="longpo-params-") as folder:
        params = os.path.join(folder, "params.json")
        with open(params, "w", encoding="utf-8") as f:
            json.dump({"QNShareTextList": "自测文案;第二句", "GamePlaqueTime": "30"}, f,
                      ensure_ascii=False)
        server, url, cert = serve(params, 0, folder, 0)
        status, body = fetch(url + "/QNGameServer/app/v1/gameParam/" + key, cert)
        assert status == 200 and body["code"] == 0, body
        assert {"name": "QNShareTextList", "value": "自测文案;第二句"} in body["dataList"], body
        assert fetch(url + "/QNGameServer/app/v1/gameParam/short", cert)[0] == 404
        with open(params, "w", encoding="utf-8") as f:
            json.dump({"code": 3}, f)
        assert fetch(url + "/QNGameServer/app/v1/gameParam/" + key, cert) == (200, {"code": 3})
        if game_binary:
            with open(params, "w", encoding="utf-8") as f:
                json.dump({"QNShareTextList": "自测文案;第二句", "ShareMenuMsg": "菜单"}, f,
                          ensure_ascii=False)
            game = Game(game_binary, url, cert, os.path.join(folder, "data"))
            answer = {}
            deadline = time.time() + 15
            while time.time() < deadline:
                game.command({"cmd": "step"})
                answer = game.command({"cmd": "params"})
                if answer.get("paramDict"):
                    break
                time.sleep(0.05)
            game.command({"cmd": "quit"})
            game.close()
            assert answer.get("QNShareTextList") == "自测文案;第二句", answer
            assert answer.get("ShareMenuMsg") == "菜单", answer
            assert answer.get("QNShareUrlList") == "", answer
        server.shutdown()
    print("param-server self-test passed")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("params", nargs="?", help="JSON file of the parameters")
    parser.add_argument("--port", type=int, default=8443)
    parser.add_argument("--cert-dir", help="folder for the certificate (default: a new one)")
    parser.add_argument("--delay", type=float, default=0, help="seconds before each answer")
    parser.add_argument("--self-test", action="store_true")
    parser.add_argument("--game", help="with --self-test: the longpo binary to check")
    args = parser.parse_args()
    if args.self_test:
        self_test(args.game)
        return
    if not args.params:
        parser.error("the parameter file is needed")
    folder = args.cert_dir or tempfile.mkdtemp(prefix="longpo-params-")
    answer_for(args.params)  # a broken file is said at once
    server, url, cert = serve(args.params, args.port, folder, args.delay)
    print("Serving %s on %s" % (args.params, url))
    print("Run the game with:\n  longpo --param-server %s --param-ca %s" % (url, cert))
    try:
        while True:
            time.sleep(3600)
    except KeyboardInterrupt:
        server.shutdown()


if __name__ == "__main__":
    main()
