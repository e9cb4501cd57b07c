-- Demo data of the route-planning form: two companies more (Visilog and Ravex), customers with
-- long accented names and one the route planner cannot place (no coordinates), a product
-- without a weight, orders spread over the month, orders blocked at SEFAZ and orders already sent.

INSERT INTO "VORDA_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, CGC, UF, CIDADE) VALUES
  (4, 'Vorda Comércio e Distribuição de Frios do Cerrado Ltda', 'Vorda Cerrado', '44.555.666/0001-13', 'GO', 'Anápolis'),
  (5, 'Vorda Transportes São João Eireli', 'Vorda Transportes', '55.666.777/0001-24', 'DF', 'Brasília');

INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, LAYOUT_EXPORTACAO_DADOS, ROTEIRIZAR_PEDIDOS, ROTEIRIZAR_PEDIDOS_FILTRO, CAMINHO_GRAVACAO_ARQUIVO_EXP, LAYOUT_INTEGRACAO, UTILIZA_MONITORAMENTO_VIAGEM, FRETE_PADRAO) VALUES
  (4, 2, 'F', 'E', '/tmp/vorda-demo/remessa/empresa4', 'R', 0, 0),
  (5, 4, 'F', 'F', '/tmp/vorda-demo/remessa/empresa5', 'R', 1, 0);

INSERT INTO "VORDA_FIN.CLIENTE" (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA, CGC, TIPO_PESSOA, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, LATITUDE, LONGITUDE, SITUACAO, SEQUENCIAL_REGIAO_VENDA, SEQUENCIAL_TIPO_CLIENTE, ID_SETOR_ENTREGA, ID_JANELA_ENTREGA, ID_ENTIDADE) VALUES
  (107, 'Açougue e Mercearia Irmãos Guimarães & Conceição Ltda - ME', 'Irmãos Guimarães', '67.890.123/0001-40', 'J', 'Avenida São João', '1.020', 'Jardim Goiás', 'Goiânia', 'GO', '74805-100', '-16.7100', '-49.2400', 'A', 1, 1, 1, 1, 1),
  (108, 'Churrascaria Três Corações do Planalto Central Ltda', 'Três Corações', '78.901.234/0001-51', 'J', 'Quadra 104 Norte', 'Bloco B', 'Asa Norte', 'Brasília', 'DF', '70733-020', NULL, NULL, 'A', 1, 2, 2, 2, 5),
  (109, 'Padaria e Confeitaria Nossa Senhora Aparecida Ltda', 'Padaria Aparecida', '89.012.345/0001-62', 'J', 'Rua Guaicurus', '45', 'Centro', 'Belo Horizonte', 'MG', '30111-060', '-19.9180', '-43.9400', 'A', 2, 1, 1, NULL, 4);

INSERT INTO "VORDA_VEN.PRODUTO" (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, SEQUENCIAL_LINHA, CODIGO_MATERIAL, QUANTIDADE_CAIXA, PESO_BRUTO, PESO_LIQUIDO, SITUACAO, CODIGO_UNIDADE_MEDIDA, CODIGO_UNIDADE_PESO) VALUES
  (7, '10050', 'FRALDINHA BOVINA MATURADA (PESO A CONFERIR)', 1, 1004, 6, NULL, NULL, 0, 'CX', NULL);

INSERT INTO "VORDA_VEN.PEDIDO" (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE, SEQUENCIAL_CATEGORIA_PEDIDO, SITUACAO, SITUACAO_SINTEGRA, FECHADO, DATA_EMISSAO, DATA_ENTREGA, DATA_FATURAMENTO, HORA_INICIAL, HORA_FINAL, OBSERVACAO_PEDIDO) VALUES
  (5009, 9, 1, 107, 11, 1, 'F', NULL, 1, CAST(vorda_sysdate() AS INTEGER) - 27, CAST(vorda_sysdate() AS INTEGER) - 25, CAST(vorda_sysdate() AS INTEGER) - 26, 0.3333, 0.4167, 'Descarregar pela rua lateral'),
  (5010, 10, 1, 108, 12, 1, 'F', NULL, 1, CAST(vorda_sysdate() AS INTEGER) - 21, CAST(vorda_sysdate() AS INTEGER) - 18, CAST(vorda_sysdate() AS INTEGER) - 20, NULL, NULL, 'Cliente sem coordenadas'),
  (5011, 11, 1, 109, 12, 1, 'F', NULL, 1, CAST(vorda_sysdate() AS INTEGER) - 14, CAST(vorda_sysdate() AS INTEGER) - 12, CAST(vorda_sysdate() AS INTEGER) - 13, NULL, NULL, NULL),
  (5012, 12, 1, 102, 11, 1, 'F', NULL, 1, CAST(vorda_sysdate() AS INTEGER) - 10, CAST(vorda_sysdate() AS INTEGER) - 8, CAST(vorda_sysdate() AS INTEGER) - 9, NULL, NULL, 'Produto sem peso cadastrado'),
  (5013, 13, 1, 103, 12, 1, 'F', 'B', 1, CAST(vorda_sysdate() AS INTEGER) - 7, CAST(vorda_sysdate() AS INTEGER) - 5, CAST(vorda_sysdate() AS INTEGER) - 6, NULL, NULL, 'Inscrição estadual suspensa'),
  (5014, 14, 1, 107, 11, 1, 'C', NULL, 1, CAST(vorda_sysdate() AS INTEGER) - 18, CAST(vorda_sysdate() AS INTEGER) - 16, CAST(vorda_sysdate() AS INTEGER) - 17, NULL, NULL, 'Enviado e depois cancelado'),
  (5015, 15, 1, 109, 12, 1, 'F', NULL, 1, CAST(vorda_sysdate() AS INTEGER) - 12, CAST(vorda_sysdate() AS INTEGER) - 10, CAST(vorda_sysdate() AS INTEGER) - 11, NULL, NULL, NULL),
  (8001, 1, 4, 107, 11, 1, 'F', NULL, 1, CAST(vorda_sysdate() AS INTEGER) - 3, CAST(vorda_sysdate() AS INTEGER) + 1, CAST(vorda_sysdate() AS INTEGER) - 2, NULL, NULL, NULL),
  (9001, 1, 5, 108, 12, 1, 'F', NULL, 1, CAST(vorda_sysdate() AS INTEGER) - 4, CAST(vorda_sysdate() AS INTEGER) + 2, CAST(vorda_sysdate() AS INTEGER) - 3, NULL, NULL, NULL);

INSERT INTO "VORDA_VEN.ITEM_PEDIDO" (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO, VALOR_UNITARIO, EXPEDIDO, MODO_EMBARQUE, TIPO_UNIDADE_MEDIDA, PESO_MEDIO_ESTOQUE, ROTULO) VALUES
  (16, 5009, 1, 36, NULL, NULL, 54.9, 0, NULL, 'P', NULL, NULL),
  (17, 5009, 4, 120, NULL, NULL, 32.4, 0, NULL, 'P', NULL, NULL),
  (18, 5010, 2, 8, NULL, NULL, 189.0, 0, NULL, 'U', 10.1, NULL),
  (19, 5011, 5, 15, NULL, NULL, 88.0, 0, NULL, 'U', NULL, NULL),
  (20, 5011, 3, 2, NULL, NULL, 132.5, 0, NULL, 'U', NULL, NULL),
  (21, 5012, 7, 12, NULL, NULL, 61.0, 0, NULL, 'P', NULL, NULL),
  (22, 5012, 1, 20, NULL, NULL, 54.9, 0, NULL, 'P', NULL, NULL),
  (23, 5013, 2, 4, NULL, NULL, 189.0, 0, NULL, 'U', NULL, NULL),
  (24, 5014, 4, 50, NULL, NULL, 32.4, 0, NULL, 'P', NULL, NULL),
  (25, 5015, 1, 10, 10, 12.35, 54.9, 1, 'N', 'P', NULL, NULL),
  (26, 8001, 1, 25, NULL, NULL, 55.0, 0, NULL, 'P', NULL, NULL),
  (27, 9001, 2, 6, NULL, NULL, 185.0, 0, NULL, 'U', NULL, NULL);

INSERT INTO "VORDA_VEN.PEDIDO_INTEGRACAO" (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO, SITUACAO_PEDIDO, SITUACAO_INTEGRACAO, NOME_ARQUIVO) VALUES
  (2, 5014, 'F', 'E', 'REMESSA_PEDIDO-20-11-2025.txt'),
  (3, 5015, 'F', 'E', 'REMESSA_PEDIDO-04-12-2025.txt');
UPDATE "VORDA.HOST_SEQUENCE" SET NEXT_NUMBER = 4 WHERE SEQUENCE_NAME = 'VORDA_VEN.SQ_PEDIDO_INTEGRACAO';

-- SEFAZ: every company's NF-e settings point at nothing real, so that a look-up of the demo ends
-- "NAO CONSULTADO" (port 9 of the loopback address refuses at once; company 2's certificate file
-- does not exist). Order 5003's category asks for the check of its customer (105). DEMO may
-- release orders that could not be checked; CONSULTA may not.
INSERT INTO "VORDA_NFE.PARAMETROS" (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, EDOC_USUARIO, EDOC_SENHA, MENSAGEIRO, CAMINHO_CERTIFICADO, SENHA_CERTIFICADO) VALUES
  (1, '127.0.0.1', 9, 'vorda-demo', NULL, NULL, 'X', NULL, NULL),
  (2, NULL, NULL, NULL, NULL, NULL, 'N', '/tmp/vorda-demo/certificado/empresa2.pfx', NULL),
  (3, 'http://127.0.0.1', 9, 'vorda-demo', NULL, NULL, 'X', NULL, NULL);

INSERT INTO "VORDA_RH.FUNCIONARIO" (ID_FUNCIONARIO, NOME, USERNAME, LIBERA_PEDIDO_SEM_SINTEGRA) VALUES
  (1, 'Usuário de demonstração', 'DEMO', 1), (2, 'Usuário de consulta', 'CONSULTA', 0);
