-- Demo data of the host: companies with their parameter rows (and one row of a company that
-- is not registered), customers with delivery
-- places, products, orders with items (dated relative to the server's clock) and vehicles.
-- The accounts and the role are created by the host itself, with hashed passwords.

INSERT INTO "VORDA.CONFIG_VORDA" (CODIGO_PAIS_EMPRESA, NOME_INSTALACAO, VERSAO_BANCO)
VALUES (1058, 'Demonstração', '1.0');

INSERT INTO "VORDA_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, CGC, INSCRICAO_ESTADUAL, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP) VALUES
  (1, 'Vorda Alimentos Ltda', 'Vorda Alimentos', '11.222.333/0001-81', '10.123.456-7', 'Avenida Anhanguera', '1500', 'Setor Central', 'Goiânia', 'GO', '74043-010'),
  (2, 'Vorda Distribuidora S.A.', 'Vorda Distribuidora', '22.333.444/0001-90', '110.042.490.114', 'Rua da Consolação', '200', 'Consolação', 'São Paulo', 'SP', '01302-000'),
  (3, 'Vorda Logística Eireli', 'Vorda Logística', '33.444.555/0001-02', '062.307.904.0081', 'Avenida Afonso Pena', '3000', 'Funcionários', 'Belo Horizonte', 'MG', '30130-009'),
  (6, 'Vorda Exportadora Ltda', 'Vorda Exportadora', '66.777.888/0001-35', '10.555.666-1', 'Rua 44', '10', 'Setor Norte Ferroviário', 'Goiânia', 'GO', '74063-300'),
  (9, 'Vorda Armazéns Gerais Ltda', 'Vorda Armazéns', '99.000.111/0001-68', '10.777.888-2', 'Rodovia BR-153', 'km 5', 'Zona Rural', 'Aparecida de Goiânia', 'GO', '74993-500');

INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, LAYOUT_EXPORTACAO_DADOS, ROTEIRIZAR_PEDIDOS, ROTEIRIZAR_PEDIDOS_FILTRO, CAMINHO_GRAVACAO_ARQUIVO_EXP, CAMINHO_IMP_PED_ROTEIRIZADOR, LAYOUT_INTEGRACAO, UTILIZA_MONITORAMENTO_VIAGEM, ROTEIRIZACAO_CROSSDOCKING, FRETE_PADRAO) VALUES
  (1, 3, 'F', 'E', '/tmp/vorda-demo/remessa/empresa1', '/tmp/vorda-demo/retorno/empresa1', 'P', 0, 0, '0'),
  (2, 1, 'F', 'E', '/tmp/vorda-demo/remessa/empresa2', NULL, 'R', 0, 0, '1'),
  (3, 5, 'F', 'T', '/tmp/vorda-demo/remessa/empresa3', '/tmp/vorda-demo/retorno/empresa3', 'R', 0, 1, '0'),
  -- Not listed by the parameters plug-in: companies 6 and 9 are not among the demo user's
  -- companies.
  (6, 1, 'F', 'F', NULL, NULL, 'R', 0, 0, '9'),
  (9, 1, 'F', 'F', NULL, NULL, 'R', 0, 0, '9');

INSERT INTO "VORDA_PCP.PARAMETROS" (CODIGO_EMPRESA, UTILIZA_PRODUCAO_ENCOMENDA) VALUES (1, 0), (2, 0), (3, 1);

INSERT INTO "VORDA_MAT.ESTADO" (UF, NOME) VALUES
  ('GO', 'Goiás'), ('SP', 'São Paulo'), ('MG', 'Minas Gerais'), ('DF', 'Distrito Federal'), ('EX', 'Exterior');

INSERT INTO "VORDA_FIN.CIDADE" (ID_CIDADE, CODIGO, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES
  (1, 1, 'Goiânia', 'GO', 5208707), (2, 2, 'São Paulo', 'SP', 3550308),
  (3, 3, 'Belo Horizonte', 'MG', 3106200), (4, 4, 'Brasília', 'DF', 5300108);
INSERT INTO "VORDA_FIN.CEP" (CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO) VALUES
  ('74043-010', 'Avenida Anhanguera', 1, 'Setor Central'), ('01302-000', 'Rua da Consolação', 2, 'Consolação');
UPDATE "VORDA.HOST_SEQUENCE" SET NEXT_NUMBER = 100 WHERE SEQUENCE_NAME = 'VORDA_FIN.SQ_CIDADE';

INSERT INTO "VORDA_FIN.REGIAO_VENDA" (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (1, 'Centro-Oeste'), (2, 'Sudeste');
INSERT INTO "VORDA_FIN.TIPO_CADASTRO" (ID_TIPO_CADASTRO, CODIGO, DESCRICAO) VALUES (1, 'VAREJ', 'Varejo'), (2, 'ATACADO', 'Atacado');
INSERT INTO "VORDA_FIN.TIPO_CLIENTE" (SEQUENCIAL_TIPO_CLIENTE, DESCRICAO) VALUES (1, 'Supermercado'), (2, 'Restaurante');
INSERT INTO "VORDA_VEN.SETOR_ENTREGA" (ID_SETOR_ENTREGA, DESCRICAO) VALUES (1, 'Setor Norte'), (2, 'Setor Sul');
INSERT INTO "VORDA_VEN.JANELA_ENTREGA" (ID_JANELA_ENTREGA, DESCRICAO, ATIVO) VALUES
  (1, 'Manhã', 1), (2, 'Tarde', 1), (3, 'Noite', 0);
INSERT INTO "VORDA_VEN.ENTIDADE" (ID_ENTIDADE, NOME, TELEFONE, ATIVA) VALUES
  (1, 'Supermercado Bom Preço', '(62) 3212-4000', 1), (2, 'Restaurante Sabor Caseiro', '(62) 3241-1122', 1),
  (3, 'Mercado Paulista', '(11) 3255-7788', 1), (4, 'Comercial Mineira', '(31) 3222-0099', 1),
  (5, 'Atacadão do Cerrado', '(61) 3344-5566', 1), (6, 'Importadora Rio de la Plata', NULL, 1);
INSERT INTO "VORDA_VEN.LAYOUT_EXP" (ID_LAYOUT_EXP, DESCRICAO, ATIVO) VALUES (1, 'Etiqueta padrão', 1), (2, 'Etiqueta antiga', 0);

INSERT INTO "VORDA_FIN.CLIENTE" (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA, CGC, TIPO_PESSOA, INSCRICAO_ESTADUAL, E_MAIL, CONTATO, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, ID_CIDADE, LATITUDE, LONGITUDE, SITUACAO, ID_TIPO_CADASTRO, SEQUENCIAL_REGIAO_VENDA, SEQUENCIAL_TIPO_CLIENTE, ID_SETOR_ENTREGA, ID_JANELA_ENTREGA, ID_ENTIDADE) VALUES
  (101, 'Supermercado Bom Preço Ltda', 'Bom Preço', '12.345.678/0001-95', 'J', '10.987.654-3', 'compras@bompreco.example', 'Márcia', 'Rua 7', '120', 'Setor Oeste', 'Goiânia', 'GO', '74110-060', 1, '-16.6869', '-49.2648', 'A', 1, 1, 1, 1, 1, 1),
  (102, 'Restaurante Sabor Caseiro Eireli', 'Sabor Caseiro', '23.456.789/0001-06', 'J', '10.876.543-2', 'contato@saborcaseiro.example', 'João', 'Avenida T-63', '455', 'Setor Bueno', 'Goiânia', 'GO', '74230-100', 1, '-16.7050', '-49.2700', 'A', 2, 1, 2, 2, 2, 2),
  (103, 'Mercado Paulista Comércio de Alimentos Ltda', 'Mercado Paulista', '34.567.890/0001-17', 'J', '111.222.333.444', NULL, 'Ana', 'Rua Augusta', '1800', 'Cerqueira César', 'São Paulo', 'SP', '01412-000', 2, '-23.5587', '-46.6620', 'A', 1, 2, 1, 1, NULL, 3),
  (104, 'Comercial Mineira de Frios S.A.', 'Comercial Mineira', '45.678.901/0001-28', 'J', '062.111.222.0033', NULL, 'Pedro', 'Rua da Bahia', '900', 'Centro', 'Belo Horizonte', 'MG', '30160-011', 3, '-19.9245', '-43.9352', 'I', 2, 2, 1, 2, 1, 4),
  (105, 'Atacadão do Cerrado Ltda', 'Atacadão Cerrado', '56.789.012/0001-39', 'J', '07.123.456/001-11', NULL, 'Luiz', 'SIA Trecho 3', 'S/N', 'Zona Industrial', 'Brasília', 'DF', '71200-030', 4, '-15.8050', '-47.9520', 'A', 2, 1, 1, 2, 2, 5),
  (106, 'Importadora Rio de la Plata S.R.L.', 'Rio de la Plata', NULL, 'J', NULL, NULL, 'Diego', 'Avenida Corrientes', '1234', 'San Nicolás', 'Buenos Aires', 'EX', NULL, NULL, NULL, NULL, 'A', 2, NULL, 1, NULL, NULL, 6);

INSERT INTO "VORDA_FIN.LOCAL_ENTREGA" (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, DESCRICAO, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, LATITUDE, LONGITUDE) VALUES
  (1, 101, 'Loja Jardim América', 'Avenida C-4', '300', 'Jardim América', 'Goiânia', 'GO', '74265-010', '-16.7120', '-49.2870'),
  (2, 101, 'Centro de Distribuição', 'Rodovia GO-060', 'Km 5', 'Setor Industrial', 'Trindade', 'GO', '75380-000', '-16.6500', '-49.4900'),
  (3, 103, 'Loja Moema', 'Avenida Ibirapuera', '2500', 'Moema', 'São Paulo', 'SP', '04028-001', '-23.6010', '-46.6660');

INSERT INTO "VORDA_FIN.REPRESENTANTE" (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, NOME_FANTASIA, ATIVO) VALUES
  (11, 'Carlos Representações Ltda', 'Carlos', 1), (12, 'Fernanda Souza Vendas ME', 'Fernanda', 1);

INSERT INTO "VORDA_VEN.CATEGORIA_PEDIDO" (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA, CONSULTA_SIT_CLIENTE_SEFAZ) VALUES
  (1, 'Venda', 1, 0), (2, 'Venda com consulta SEFAZ', 1, 1), (3, 'Categoria desativada', 0, 0);

INSERT INTO "VORDA_VEN.LINHA" (SEQUENCIAL_LINHA, DESCRICAO) VALUES (1, 'Frios'), (2, 'Congelados'), (3, 'Secos');
INSERT INTO "VORDA_MAT.FAMILIA" (CODIGO_FAMILIA, NOME) VALUES (1, 'Carnes'), (2, 'Laticínios');
INSERT INTO "VORDA_MAT.GRUPO" (CODIGO_FAMILIA, CODIGO_GRUPO, NOME, ATIVO) VALUES
  (1, 1, 'Bovinos', 1), (1, 2, 'Suínos', 1), (2, 3, 'Queijos', 1), (2, 4, 'Iogurtes (descontinuado)', 0);
INSERT INTO "VORDA_MAT.MATERIAL" (CODIGO_MATERIAL, DESCRICAO, CODIGO_FAMILIA, CODIGO_GRUPO) VALUES
  (1001, 'Picanha bovina', 1, 1), (1002, 'Lombo suíno', 1, 2), (1003, 'Queijo muçarela', 2, 3),
  (1004, 'Costela bovina', 1, 1), (1005, 'Linguiça toscana', 1, 2), (1006, 'Queijo prato', 2, 3);

INSERT INTO "VORDA_VEN.PRODUTO" (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, SEQUENCIAL_LINHA, CODIGO_MATERIAL, QUANTIDADE_CAIXA, PESO_BRUTO, PESO_LIQUIDO, SITUACAO, CODIGO_UNIDADE_MEDIDA, CODIGO_UNIDADE_PESO, TIPO_CLASSIFICACAO) VALUES
  (1, '10010', 'PICANHA BOVINA RESFRIADA KG', 1, 1001, 12, 1.35, 1.2, 0, 'KG', 'KG', 'CCO'),
  (2, '10020', 'LOMBO SUINO CONGELADO CX 10KG', 2, 1002, 10, 10.5, 10, 0, 'CX', 'KG', NULL),
  (3, '20010', 'QUEIJO MUÇARELA PEÇA 4KG', 1, 1003, 6, 4.2, 4, 0, 'KG', NULL, NULL),
  (4, '10030', 'COSTELA BOVINA CONGELADA KG', 2, 1004, 8, 1.6, 1.5, 0, 'KG', 'KG', 'CCO'),
  (5, '10040', 'LINGUIÇA TOSCANA PCT 5KG', 2, 1005, 4, 5.1, 5, 0, 'PCT', 'KG', NULL),
  (6, '20020', 'QUEIJO PRATO FATIADO 150G (FORA DE LINHA)', 1, 1006, 20, 0.16, 0.15, 1, 'UN', NULL, NULL);

-- Orders: issue dates a few days before the server's date, so that they fall in the route
-- planner's default period (the last 30 days).
INSERT INTO "VORDA_VEN.PEDIDO" (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_CLIENTE_REMESSA, SEQUENCIAL_LOCAL_ENTREGA, CODIGO_REPRESENTANTE, SEQUENCIAL_CATEGORIA_PEDIDO, SITUACAO, SITUACAO_SINTEGRA, SITUACAO_PRODUCAO, FECHADO, DATA_EMISSAO, DATA_ENTREGA, DATA_FATURAMENTO, OBSERVACAO_PEDIDO) VALUES
  (5001, 1, 1, 101, NULL, 1, 11, 1, 'F', NULL, NULL, 1, CAST(vorda_sysdate() AS INTEGER) - 5, CAST(vorda_sysdate() AS INTEGER) + 1, CAST(vorda_sysdate() AS INTEGER) - 4, 'Entregar pela doca 2'),
  (5002, 2, 1, 102, NULL, NULL, 11, 1, 'F', NULL, NULL, 1, CAST(vorda_sysdate() AS INTEGER) - 4, CAST(vorda_sysdate() AS INTEGER) + 2, CAST(vorda_sysdate() AS INTEGER) - 3, NULL),
  (5003, 3, 1, 105, NULL, NULL, 12, 2, 'F', NULL, NULL, 1, CAST(vorda_sysdate() AS INTEGER) - 3, NULL, CAST(vorda_sysdate() AS INTEGER) - 2, NULL),
  (5004, 4, 1, 104, NULL, NULL, 12, 1, 'F', 'B', NULL, 1, CAST(vorda_sysdate() AS INTEGER) - 3, CAST(vorda_sysdate() AS INTEGER) + 1, CAST(vorda_sysdate() AS INTEGER) - 2, 'Cliente bloqueado na SEFAZ'),
  (5005, 5, 1, 101, NULL, 2, 11, 1, 'C', NULL, NULL, 1, CAST(vorda_sysdate() AS INTEGER) - 2, CAST(vorda_sysdate() AS INTEGER) + 3, NULL, 'Pedido cancelado'),
  (5006, 6, 1, 102, NULL, NULL, 11, 1, 'F', NULL, NULL, 1, CAST(vorda_sysdate() AS INTEGER) - 8, CAST(vorda_sysdate() AS INTEGER) - 1, CAST(vorda_sysdate() AS INTEGER) - 7, 'Já enviado ao roteirizador'),
  (5007, 7, 1, 106, NULL, NULL, 12, 1, 'F', NULL, NULL, 1, CAST(vorda_sysdate() AS INTEGER) - 2, CAST(vorda_sysdate() AS INTEGER) + 5, CAST(vorda_sysdate() AS INTEGER) - 1, 'Exportação'),
  (5008, 8, 1, 101, NULL, NULL, 11, 1, 'A', NULL, NULL, 0, CAST(vorda_sysdate() AS INTEGER) - 1, CAST(vorda_sysdate() AS INTEGER) + 4, NULL, 'Em digitação'),
  (6001, 1, 2, 103, NULL, 3, 12, 1, 'F', NULL, NULL, 1, CAST(vorda_sysdate() AS INTEGER) - 6, CAST(vorda_sysdate() AS INTEGER) + 1, CAST(vorda_sysdate() AS INTEGER) - 5, NULL),
  (6002, 2, 2, 103, 101, NULL, 12, 1, 'F', NULL, NULL, 1, CAST(vorda_sysdate() AS INTEGER) - 2, CAST(vorda_sysdate() AS INTEGER) + 2, CAST(vorda_sysdate() AS INTEGER) - 1, 'Remessa para outro cliente'),
  (7001, 1, 3, 104, NULL, NULL, 11, 1, 'F', NULL, 'FI', 1, CAST(vorda_sysdate() AS INTEGER) - 3, CAST(vorda_sysdate() AS INTEGER) + 2, CAST(vorda_sysdate() AS INTEGER) - 2, NULL);

INSERT INTO "VORDA_VEN.ITEM_PEDIDO" (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO, VALOR_UNITARIO, EXPEDIDO, MODO_EMBARQUE, TIPO_UNIDADE_MEDIDA, PESO_MEDIO_ESTOQUE, ROTULO) VALUES
  (1, 5001, 1, 24, NULL, NULL, 54.9, 0, NULL, 'P', NULL, NULL),
  (2, 5001, 2, 10, NULL, NULL, 189.0, 0, NULL, 'U', 10.2, NULL),
  (3, 5001, 3, 3, NULL, NULL, 132.5, 0, NULL, 'U', NULL, NULL),
  (4, 5002, 4, 30, NULL, NULL, 32.4, 0, NULL, 'P', NULL, NULL),
  (5, 5002, 5, 6, 6, 30.6, 88.0, 1, 'N', 'U', 5.1, NULL),
  (6, 5003, 1, 12, NULL, NULL, 55.9, 0, NULL, 'P', NULL, NULL),
  (7, 5004, 2, 5, NULL, NULL, 189.0, 0, NULL, 'U', NULL, NULL),
  (8, 5005, 3, 2, NULL, NULL, 132.5, 0, NULL, 'U', NULL, NULL),
  (9, 5006, 5, 8, NULL, NULL, 88.0, 0, NULL, 'U', NULL, NULL),
  (10, 5007, 1, 40, NULL, NULL, 52.0, 0, NULL, 'P', NULL, NULL),
  (11, 5008, 4, 10, NULL, NULL, 32.4, 0, NULL, 'P', NULL, 'ETQ-0001'),
  (12, 6001, 2, 20, NULL, NULL, 185.0, 0, NULL, 'U', NULL, NULL),
  (13, 6001, 5, 12, NULL, NULL, 86.0, 0, NULL, 'U', NULL, NULL),
  (14, 6002, 1, 18, NULL, NULL, 55.0, 0, NULL, 'P', NULL, NULL),
  (15, 7001, 3, 4, NULL, NULL, 130.0, 0, NULL, 'U', NULL, NULL);

INSERT INTO "VORDA_VEN.PEDIDO_INTEGRACAO" (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO, SITUACAO_PEDIDO, SITUACAO_INTEGRACAO, NOME_ARQUIVO) VALUES
  (1, 5006, 'F', 'E', 'REMESSA_PEDIDO-01-01-2025.txt');
UPDATE "VORDA.HOST_SEQUENCE" SET NEXT_NUMBER = 2 WHERE SEQUENCE_NAME = 'VORDA_VEN.SQ_PEDIDO_INTEGRACAO';

INSERT INTO "VORDA_FRO.MODELO" (CODIGO_MODELO, DESCRICAO) VALUES (1, 'Accelo 1016'), (2, 'Atego 2426'), (3, 'Delivery 11.180');
INSERT INTO "VORDA_FRO.DENOMINACAO" (CODIGO_DENOMINACAO, DESCRICAO) VALUES (1, 'Caminhão 3/4'), (2, 'Caminhão truck'), (3, 'Toco');
INSERT INTO "VORDA_FRO.EQUIPAMENTO" (CODIGO_EQUIPAMENTO, DESCRICAO, NUMERO_PLACA, CODIGO_MODELO, CODIGO_DENOMINACAO, ATIVO_INATIVO, CAPACIDADE_CARGA, CAPACIDADE_M3, ID_INTEGRACAO_RAVEX) VALUES
  (1, 'Caminhão refrigerado 01', 'ABC 1D23', 1, 1, 'A', 4000, 22.5, NULL),
  (2, 'Caminhão refrigerado 02', 'DEF 4G56', 2, 2, 'A', 12000, 48, 'RVX-102'),
  (3, 'Caminhão refrigerado 03', 'GHI 7J89', 3, 3, 'A', 6000, 30, NULL),
  (4, 'Caminhão desativado', 'JKL 0M12', 1, 1, 'I', 4000, 22.5, NULL);
