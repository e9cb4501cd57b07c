-- Demo data of the trip monitoring: the Ravex API with its resources (its password is drawn by
-- init-demo and never printed), company 5 (Ravex route planning) monitored by it, and the fleet
-- types of the vehicles.

INSERT INTO "VORDA_MAT.INTEGRACAO_API" (ID_INTEGRACAO_API, NOME, DOMINIO, USUARIO, SENHA, TOKEN, URL) VALUES
  (1, 'Ravex', NULL, 'vorda.demo', NULL, NULL, 'https://ravex.example.invalid');

INSERT INTO "VORDA_MAT.INTEGRACAO_RECURSO" (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE, PONTEIRO_INTEGRACAO, FREQUENCIA) VALUES
  (1, 1, 'Authenticate', '/token', NULL, NULL),
  (2, 1, 'enviarGrupoReferencia', '/api/grupo-referencia', NULL, NULL),
  (3, 1, 'ObterEstado', '/api/estado?sigla=:sigla&pais=:pais', NULL, NULL),
  (4, 1, 'obterCidade', '/api/cidade?estadoId=:estadoId&nome=:nome', NULL, NULL),
  (5, 1, 'enviarPontoReferencia', '/api/ponto-referencia', NULL, NULL),
  (6, 1, 'AlterarPontoReferencia', '/api/ponto-referencia/', NULL, NULL),
  (7, 1, 'enviarProdutos', '/api/produto', NULL, NULL),
  (8, 1, 'enviarPedido', '/api/pedido', NULL, NULL),
  (9, 1, 'enviarItensPedido', '/api/pedido/:id_pedido/item', NULL, NULL),
  (10, 1, 'obterRotas', '/api/rota?', '01/01/2025 00:00:00', NULL),
  (11, 1, 'obterItensRota', '/api/rota/:id_rota/item', NULL, NULL),
  (12, 1, 'enviarTipoVeiculo', '/api/tipo-veiculo', NULL, NULL),
  (13, 1, 'localizarTransportadora', '/api/transportadora/', NULL, NULL),
  (14, 1, 'enviarVeiculo', '/api/veiculo', NULL, NULL),
  (15, 1, 'alterarVeiculo', '/api/veiculo/', NULL, NULL),
  (16, 1, 'cancelarRota', '/api/rota/:roteiro_integracao_ravex/cancelar', NULL, NULL),
  (17, 1, 'cancelarPedido', '/api/rota/:roteiro_integracao_ravex/pedido/cancelar', NULL, NULL);

UPDATE "VORDA_VEN.PARAMETROS" SET LAYOUT_INTEGRACAO = 'X', ID_API_RAVEX = 1, ID_EMPRESA_RAVEX = 1 WHERE CODIGO_EMPRESA = 5;

INSERT INTO "VORDA_FRO.TIPO_FROTA" (CODIGO_TIPO, DESCRICAO, CAPACIDADE_M3, CAPACIDADE_KG, ID_INTEGRACAO_RAVEX) VALUES
  (1, 'Caminhão 3/4 refrigerado', 22.5, 4000, NULL), (2, 'Truck refrigerado', 48, 12000, NULL);
UPDATE "VORDA_FRO.EQUIPAMENTO" SET CODIGO_TIPO = 1, NUMERO_PATRIMONIO = 'F-0' || CODIGO_EQUIPAMENTO, TARA_KG = 3500, TIPO_RODADO = '02'
  WHERE CODIGO_EQUIPAMENTO IN (1, 3, 4);
UPDATE "VORDA_FRO.EQUIPAMENTO" SET CODIGO_TIPO = 2, NUMERO_PATRIMONIO = 'F-02', TARA_KG = 8000, TIPO_RODADO = '03'
  WHERE CODIGO_EQUIPAMENTO = 2;

-- The crew of the demo load 1: a driver and a helper, each an employee with an entity, and the
-- document of the demo carrier.
INSERT INTO "VORDA_VEN.ENTIDADE" (ID_ENTIDADE, NOME, ATIVA, CPF_CNPJ) VALUES
  (911, 'Josué Pereira da Silva', 1, '123.456.789-09'), (912, 'Marta Conceição Alves', 1, '987.654.321-00');
INSERT INTO "VORDA_RH.FUNCIONARIO" (ID_FUNCIONARIO, CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE) VALUES
  (11, 501, 'Josué Pereira da Silva', 911), (12, 502, 'Marta Conceição Alves', 912);
UPDATE "VORDA_VEN.TRANSPORTADORA" SET CGC = '41.414.141/0001-41' WHERE SEQUENCIAL_TRANSPORTADORA = 41;
UPDATE "VORDA_VEN.ROMANEIO" SET CODIGO_MOTORISTA = 501, CODIGO_ENTREGADOR = 502, SEQUENCIAL_TRANSPORTADORA = 41,
  PLACA_VEICULO = (SELECT NUMERO_PLACA FROM "VORDA_FRO.EQUIPAMENTO" WHERE CODIGO_EQUIPAMENTO = 3)
  WHERE SEQUENCIAL_ROMANEIO = 1;

-- ApisulLog: its SMP service's API (the token is the deployment's: set it in the API's row),
-- company 6 monitored by it, and its load 2 with a tractor, two trailers, a driver and one order.
INSERT INTO "VORDA_MAT.INTEGRACAO_API" (ID_INTEGRACAO_API, NOME, DOMINIO, USUARIO, SENHA, TOKEN, URL) VALUES
  (2, 'ApisulLog', NULL, 'vorda.apisul', NULL, NULL, NULL);
INSERT INTO "VORDA_MAT.INTEGRACAO_RECURSO" (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE, PONTEIRO_INTEGRACAO, FREQUENCIA) VALUES
  (18, 2, 'SMP', NULL, NULL, NULL);
UPDATE "VORDA_VEN.PARAMETROS" SET LAYOUT_INTEGRACAO = 'A', ID_API_APISUL = 2, CNPJ_EMBARCADOR_APISULLOG = '66777888000135'
  WHERE CODIGO_EMPRESA = 6;
INSERT INTO "VORDA_VEN.TIPO_OPERACAO_TRANSP" (ID_TIPO_OPERACAO_TRANSP, DESCRICAO, CODIGO_INTEGRACAO_APISULLOG) VALUES
  (1, 'Distribuição', 3);
UPDATE "VORDA_FRO.EQUIPAMENTO" SET RASTREADOR = '8841207', ID_FABRICANTE = 12, ID_TIPO_COMUNICACAO = 1 WHERE CODIGO_EQUIPAMENTO = 2;
UPDATE "VORDA_MAT.ESTADO" SET FUSO_HORARIO = '-03:00' WHERE UF IN ('GO', 'SP', 'MG');
INSERT INTO "VORDA_VEN.ROMANEIO" (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DATA_SAIDA, HORARIO_SAIDA, CODIGO_VEICULO, PLACA_VEICULO, PLACA_CARRETA, PLACA_CARRETA2, CODIGO_MOTORISTA, SEQUENCIAL_TRANSPORTADORA, OBSERVACOES, ID_TIPO_OPERACAO_TRANSP, LIBERADO) VALUES
  (2, 6, CAST(vorda_sysdate() AS INTEGER), CAST(vorda_sysdate() AS INTEGER) + 1, 0.3125, 2, 'DEF 4G56', 'MNO-3P45', 'QRS 6T78', 501, 41, 'Carga refrigerada', 1, 1);
INSERT INTO "VORDA_VEN.PEDIDO" (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, FECHADO, DATA_EMISSAO, SEQUENCIAL_ROMANEIO, ORDEM_CARREGAMENTO, ORDEM_ENTREGA) VALUES
  (6601, 1, 6, 101, 'F', 1, CAST(vorda_sysdate() AS INTEGER) - 1, 2, 1, 1);
UPDATE "VORDA.HOST_SEQUENCE" SET NEXT_NUMBER = 3 WHERE SEQUENCE_NAME = 'VORDA_VEN.SQ_ROMANEIO';

-- The invoiced trip of Ravex (company 5): its look-ups and sends on API 1.
INSERT INTO "VORDA_MAT.INTEGRACAO_RECURSO" (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE, PONTEIRO_INTEGRACAO, FREQUENCIA) VALUES
  (61, 1, 'localizarViagemFaturadaIdentificador', '/api/viagem-faturada/identificador/', NULL, NULL),
  (62, 1, 'enviarViagemFaturada', '/api/viagem-faturada', NULL, NULL),
  (63, 1, 'localizarEntrega', '/api/viagem-faturada/:id_viagem_monitoramento/entrega/:id_integracao_ravex_pedido', NULL, NULL),
  (64, 1, 'enviarEntregas', '/api/viagem-faturada/:id_viagem_monitoramento/entrega', NULL, NULL),
  (65, 1, 'enviarNotasFiscais', '/api/viagem-faturada/:id_viagem_monitoramento/entrega/:id_entrega_monitoramento/nota-fiscal', NULL, NULL),
  (66, 1, 'enviarItensNotasFiscais', '/api/viagem-faturada/:id_viagem_monitoramento/entrega/:id_entrega_monitoramento/nota-fiscal/:id_integracao_monitoramento_nota/item', NULL, NULL),
  (67, 1, 'cancelarViagemFaturada', '/api/viagem-faturada/:id_viagem_monitoramento/cancelar', NULL, NULL);

-- The trip monitoring of company 1's loads: its PathFind API (its layout, P) and its Trafegus API
-- (for the layout T), at example addresses; init-demo draws their passwords. The Trafegus
-- requests also need the setting VORDA_TRAFEGUS_APP_CODE.
INSERT INTO "VORDA_MAT.INTEGRACAO_API" (ID_INTEGRACAO_API, NOME, DOMINIO, USUARIO, SENHA, TOKEN, URL) VALUES
  (3, 'PathFind', 'vorda', 'vorda.demo', NULL, NULL, 'https://pathfind.example.invalid'),
  (4, 'Trafegus', NULL, 'vorda.demo', NULL, NULL, 'https://trafegus.example.invalid');
INSERT INTO "VORDA_MAT.INTEGRACAO_RECURSO" (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE, PONTEIRO_INTEGRACAO, FREQUENCIA) VALUES
  (31, 3, 'Authenticate', '/api/login', NULL, NULL),
  (32, 3, 'confirmarCarregamento', '/api/carregamento', NULL, NULL),
  (33, 3, 'consultarliberacaoViagem', '/api/rota/:idRoute/liberacao', NULL, NULL),
  (34, 3, 'liberarViagem', '/api/rota/:idRoute/liberacao', NULL, NULL),
  (35, 3, 'consultaliberacaoViagem', '/api/rota/:idRoute/liberacao/status', NULL, NULL),
  (36, 3, 'reverterliberacaoViagem', '/api/rota/:idRoute/liberacao/reverter', NULL, NULL),
  (41, 4, 'Authenticate', '/ws/login', NULL, NULL),
  (42, 4, 'BuscarVeiculo', '/ws/veiculo/', NULL, NULL),
  (43, 4, 'EnviarVeiculo', '/ws/veiculo', NULL, NULL),
  (44, 4, 'AtualizarVeiculo', '/ws/veiculo/', NULL, NULL),
  (45, 4, 'BuscarMotorista', '/ws/motorista/', NULL, NULL),
  (46, 4, 'EnviarMotorista', '/ws/motorista', NULL, NULL),
  (47, 4, 'AtualizarMotorista', '/ws/motorista/', NULL, NULL),
  (48, 4, 'BuscarAjudante', '/ws/ajudante/', NULL, NULL),
  (49, 4, 'EnviarAjudante', '/ws/ajudante', NULL, NULL),
  (50, 4, 'AtualizarAjudante', '/ws/ajudante/', NULL, NULL),
  (51, 4, 'BuscarTransportador', '/ws/transportador/', NULL, NULL),
  (52, 4, 'EnviarTransportador', '/ws/transportador', NULL, NULL),
  (53, 4, 'InserirViagem', '/ws/viagem', NULL, NULL),
  (54, 4, 'AtualizarViagem', '/ws/viagem/:id_viagem/status', NULL, NULL),
  (55, 4, 'cancelarViagem', '/ws/viagem/:id_viagem/status', NULL, NULL);
UPDATE "VORDA_VEN.PARAMETROS" SET ID_API_CARGA_PATHFIND = 3, ID_API_CARGA_TRAFEGUS = 4, CODIGO_PGR_PADRAO = '1',
  CNPJ_EMBARCADOR_TRAFEGUS = '11.222.333/0001-81' WHERE CODIGO_EMPRESA = 1;

-- Load 1 as the monitoring follows it: a second helper, its order on PathFind route RT-DEMO-1, the
-- order's invoice with two items and the active transport document (CT-e) that covers it.
INSERT INTO "VORDA_VEN.ENTIDADE" (ID_ENTIDADE, NOME, ATIVA, CPF_CNPJ) VALUES (913, 'Caio Rezende Moura', 1, '456.789.123-45');
INSERT INTO "VORDA_RH.FUNCIONARIO" (ID_FUNCIONARIO, CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE) VALUES (13, 503, 'Caio Rezende Moura', 913);
UPDATE "VORDA_VEN.ROMANEIO" SET CODIGO_ENTREGADOR2 = 503, STATUS_MONITORAMENTO = 0 WHERE SEQUENCIAL_ROMANEIO = 1;
UPDATE "VORDA_VEN.PEDIDO" SET ROTA_MONITORAMENTO_ID = 'RT-DEMO-1', ROTA_MONITORAMENTO_POI = 'POI-101' WHERE SEQUENCIAL_PEDIDO = 5020;
INSERT INTO "VORDA_NFE.NOTA_FISCAL" (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE, SITUACAO, VALOR_TOTAL, PESO_BRUTO, PESO_LIQUIDO, QUANTIDADE_VOLUMES) VALUES
  (1, 7001, '1', 'A', 439.2, 48, 46.4, 8);
INSERT INTO "VORDA_NFE.ITEM_NOTA" (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, DESCRICAO, UNIDADE, VALOR_UNITARIO, QUANTIDADE, QUANTIDADE_VOLUMES) VALUES
  (1, 1, '1', 'Queijo muçarela 1 kg', 'KG', 54.9, 6, 6), (2, 1, '1', 'Queijo muçarela 1 kg', 'KG', 54.9, 2, 2);
INSERT INTO "VORDA_MAT.NOTA_SAIDA" (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, ID_NOTA_FISCAL, UF, UF_DEST, VALOR_TOTAL, PESO_BRUTO, PESO_LIQUIDO, QUANTIDADE_VOLUMES) VALUES
  (1, 1, 1, 5020, 1, 'GO', 'GO', 439.2, 48, 46.4, 8);
INSERT INTO "VORDA_FIS.CTE" (ID_CTE, NUMERO_DOCUMENTO, DATA_EMISSAO, VALOR_TOTAL_CARGA, VALOR_PRESTACAO_SERVICO_TOTAL, SITUACAO) VALUES
  (1, 9001, vorda_sysdate() - 2, 439.2, 85, 'A');
INSERT INTO "VORDA_FIS.CTE_VIAGEM" (ID_CTE_VIAGEM, ID_CTE) VALUES (1, 1);
INSERT INTO "VORDA_FIS.CTE_VIAGEM_PEDIDO" (ID_CTE_VIAGEM_PEDIDO, ID_CTE_VIAGEM, SEQUENCIAL_NOTA_SAIDA) VALUES (1, 1, 1);
