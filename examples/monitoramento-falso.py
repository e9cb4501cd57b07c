#!/usr/bin/env python3
"""A fake of the demo's trip-monitoring providers, on this machine only (127.0.0.1).

It answers the calls that the monitoring window makes for the demo's loads, each with its
success, and prints one line per request it receives:

  /pathfind/...   PathFind: sign-in, loading confirmation, trip release, its query and reversal
  /trafegus/...   Trafegus: look-ups of vehicle, driver, helper and carrier, trip, status changes
  /ravex/...      Ravex: sign-in, invoiced trip, deliveries, invoices, items, cancellation
  /ApisulLog.Integracao.SMP.svc   ApisulLog's SMP service (SOAP): insert, look-up, cancel

    python3 examples/monitoramento-falso.py [PORT]      # default 8765, as the demo's API rows

Stop it with Ctrl+C. It keeps nothing: every run answers the same.
"""
import http.server
import json
import re
import sys

SMP_NAMESPACE = "http://apisullog.example/smp/"

# (method, path pattern, status, reply): the first that matches answers.
REST = [
    ("POST", r"/pathfind/api/login", 200, {"token": "demo-token-pathfind"}),
    ("POST", r"/pathfind/api/carregamento", 200, {"ok": True}),
    ("POST", r"/pathfind/api/rota/[^/]+/liberacao/reverter", 200, {"status": "REVERTED"}),
    ("GET", r"/pathfind/api/rota/[^/]+/liberacao/status", 200, {"status": "DONE"}),
    ("POST", r"/pathfind/api/rota/[^/]+/liberacao", 202, {}),
    ("GET", r"/trafegus/ws/veiculo/.+", 200, {"codigo": 811}),
    ("GET", r"/trafegus/ws/motorista/.+", 200, {"codigo": 57}),
    ("GET", r"/trafegus/ws/ajudante/.+", 200, {"codigo": 58}),
    ("GET", r"/trafegus/ws/transportador/.+", 200, {"codigo": 4}),
    ("POST", r"/trafegus/ws/viagem", 200, {"cod_viagem": 9876}),
    ("PUT", r"/trafegus/ws/viagem/[^/]+/status", 201, {"ok": True}),
    ("POST", r"/ravex/token", 200, {"access_token": "demo-token-ravex", "token_type": "bearer", "expires_in": 7200}),
    ("GET", r"/ravex/api/viagem-faturada/identificador/.*", 200, {"success": False}),
    ("GET", r"/ravex/api/viagem-faturada/[^/]+/entrega/[^/]+", 200, {"success": False}),
    ("POST", r"/ravex/api/viagem-faturada/[^/]+/entrega/[^/]+/nota-fiscal/[^/]+/item", 200,
     {"success": True, "data": "IT-DEMO"}),
    ("POST", r"/ravex/api/viagem-faturada/[^/]+/entrega/[^/]+/nota-fiscal", 200, {"success": True, "data": "NF-DEMO"}),
    ("POST", r"/ravex/api/viagem-faturada/[^/]+/entrega", 200, {"success": True, "data": "EN-DEMO"}),
    ("PUT", r"/ravex/api/viagem-faturada/[^/]+/cancelar", 200, {"success": True}),
    ("POST", r"/ravex/api/viagem-faturada", 200, {"success": True, "data": "VF-DEMO"}),
]

SMP_MEMBERS = {
    "InsereSMP": "<b:TransacaoOk>true</b:TransacaoOk><a:AnoSMP>2025</a:AnoSMP><a:IdSMP>1</a:IdSMP>"
                 "<a:NumeroSMP>50123</a:NumeroSMP>",
    "BuscaSMP": "<b:TransacaoOk>true</b:TransacaoOk><a:SMP><c:Status>Em andamento</c:Status></a:SMP>",
    "CancelaSMP": "<b:TransacaoOk>true</b:TransacaoOk><a:SMPCancelada>true</a:SMPCancelada>",
}


def smp_reply(operation):
    return (
        '<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body>'
        f'<{operation}Response xmlns="{SMP_NAMESPACE}"><{operation}Result '
        'xmlns:a="http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Retorno" '
        'xmlns:b="http://schemas.datacontract.org/2004/07/ApisulLog.Modelo.Retorno" '
        'xmlns:c="http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo" '
        'xmlns:i="http://www.w3.org/2001/XMLSchema-instance">'
        f"{SMP_MEMBERS[operation]}</{operation}Result></{operation}Response></s:Body></s:Envelope>"
    )


class Provider(http.server.BaseHTTPRequestHandler):
    def answer(self, status, body, content_type):
        data = body.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def handle_any(self):
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length).decode("utf-8", "replace") if length else ""
        path = self.path.split("?", 1)[0]
        print(f"{self.command} {self.path} {len(body)} bytes", flush=True)
        if path.endswith("/ApisulLog.Integracao.SMP.svc"):
            operation = (self.headers.get("SOAPAction") or "").strip('"').rsplit("/", 1)[-1]
            if operation in SMP_MEMBERS:
                return self.answer(200, smp_reply(operation), "text/xml; charset=utf-8")
        for method, pattern, status, reply in REST:
            if method == self.command and re.fullmatch(pattern, path):
                return self.answer(status, json.dumps(reply), "application/json")
        self.answer(404, json.dumps({"erro": "recurso desconhecido: " + path}), "application/json")

    do_GET = do_POST = do_PUT = do_DELETE = handle_any

    def log_message(self, *args):
        pass  # one line per request is printed above


def main():
    port = int(sys.argv[1]) if len(sys.argv) > 1 else 8765
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), Provider)
    print(f"fake monitoring providers on http://127.0.0.1:{server.server_address[1]}", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
