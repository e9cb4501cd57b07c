-- What the parameter editor's freight, shipping and integration tabs show for the demo's first
-- company: the CT-e issuer and its collection instruction, the sales-freight closing's e-mail text,
-- entry category and complement expense, the Visilog API beside the monitoring APIs, and earlier
-- versions of the invoice's additional-data text in the host's change log.
INSERT OR IGNORE INTO "VORDA_MAT.INTEGRACAO_API" (ID_INTEGRACAO_API, NOME, DOMINIO, USUARIO, SENHA, TOKEN, URL) VALUES
  (5, 'Visilog', NULL, 'vorda.demo', NULL, NULL, 'https://visilog.example.invalid');
UPDATE "VORDA_VEN.ENTIDADE" SET FANTASIA = 'Cerrado Cargas', CPF_CNPJ = '41.414.141/0001-41' WHERE ID_ENTIDADE = 41;
INSERT OR IGNORE INTO "VORDA_FIN.INSTRUCAO_COBRANCA" (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO, TIPO_COMPLEMENTO, ATUALIZA_TITULO) VALUES
  (951, 'Prorrogar vencimento do frete', 'D', 'D', 1);
INSERT OR IGNORE INTO "VORDA_FRO.TIPO_DESPESA" (SEQUENCIAL_TIPO_DESPESA, CODIGO_DESPESA, DESCRICAO, TIPO_DESPESA) VALUES
  (951, 951, 'Monitoramento de carga', 'D'), (952, 952, 'Complemento de frete', 'D');
INSERT OR IGNORE INTO "VORDA.AUTO_TEXTO" (ID_AUTO_TEXTO, NOME, ID_PROCESSO_NOTIFICACAO, ASSUNTO) VALUES
  (951, 'Frete divergente', 5, 'Fechamento de frete com divergência');
UPDATE "VORDA_VEN.PARAMETROS" SET UTILIZA_CTE = 1, VERSAO_PROCESSO_CTE = '4.00', VERSAO_LAYOUT_CTE = '4.00', MODELO_CTE = '57',
       SERIE_CTE = '1', IDENTIFICACAO_AMBIENTE_CTE = 2, EMITENTE_ID_ENTIDADE = 41, CODIGO_INSTRUCAO_COBRANCA = 951,
       SEQUENCIAL_TIPO_DESPESA = 951, ID_AUTO_TEXTO_LOGISTICA = 951, VALIDAR_FRETE_PREV_REALIZADO = 1,
       CATEGORIA_ENTRADA_FRETE = 41, TIPO_DESPESA_COMPLEMENTO = 952
 WHERE CODIGO_EMPRESA = 1;

INSERT INTO "VORDA.PARAMETRO_LOG" (NOME_TABELA, NOME_CAMPO, CHAVE_TABELA, VALOR_ANTERIOR, VALOR_ATUAL, USUARIO, DATA_ALTERACAO) VALUES
  ('VORDA_VEN.PARAMETROS', 'DADOS_ADICIONAIS_DANFE', 'CODIGO_EMPRESA: 1', NULL,
   'Mercadoria transportada sob refrigeração.', 'DEMO', CAST(vorda_sysdate() AS INTEGER) - 90),
  ('VORDA_VEN.PARAMETROS', 'DADOS_ADICIONAIS_DANFE', 'CODIGO_EMPRESA: 1', 'Mercadoria transportada sob refrigeração.',
   'Mercadoria transportada sob refrigeração. Conservar entre 0 e 4 graus.', 'DEMO', CAST(vorda_sysdate() AS INTEGER) - 30);
-- The current text: the host's trigger logs it as the newest version, under the demo's user.
UPDATE "VORDA_VEN.PARAMETROS" SET DADOS_ADICIONAIS_DANFE = 'Mercadoria transportada sob refrigeração. Conservar entre 0 e 4 graus. Produto com inspeção federal.'
 WHERE CODIGO_EMPRESA = 1 AND DADOS_ADICIONAIS_DANFE IS NULL;
UPDATE "VORDA.PARAMETRO_LOG" SET USUARIO = 'DEMO'
 WHERE CHAVE_TABELA = 'CODIGO_EMPRESA: 1' AND NOME_CAMPO = 'DADOS_ADICIONAIS_DANFE' AND IFNULL(USUARIO, '') = '';

-- The registers that the editor's look-ups and searches read, so that each finds rows on the demo:
-- the NF-e freight modalities, tax types, natures of operation (an outgoing one for the ICMS
-- retention), chambers, the customers' sizes, areas, staff and levels with the service types
-- that offer them, sales publics, a new-style label layout, the customer types' and the
-- entities' own codes, and the scale settings of the station named DEMO (the ClientName
-- setting). The rows saved once by the editor carry the
-- greatest-accumulation and inactivity hours (0 when none was given), as the demo's rows now do.
INSERT OR IGNORE INTO "VORDA_FIS.MODALIDADE_FRETE_NFE" (CODIGO_MODALIDADE_FRETE, DESCRICAO, TIPO_TRANSPORTE) VALUES
  ('0', 'Contratação do Frete por conta do Remetente (CIF)', 'P'),
  ('1', 'Contratação do Frete por conta do Destinatário (FOB)', 'T'),
  ('2', 'Contratação do Frete por conta de Terceiros', 'T'),
  ('3', 'Transporte Próprio por conta do Remetente', 'P'),
  ('4', 'Transporte Próprio por conta do Destinatário', 'P'),
  ('9', 'Sem Ocorrência de Transporte', 'X');
INSERT OR IGNORE INTO "VORDA_FIS.TIPO_IMPOSTO" (CODIGO_TIPO_IMPOSTO, DESCRICAO) VALUES
  (1, 'ICMS'), (2, 'ICMS-ST'), (3, 'Fundeinfra');
INSERT OR IGNORE INTO "VORDA_MAT.NATUREZA_OPERACAO" (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, TIPO_NATUREZA) VALUES
  (5101, 'Venda de produção do estabelecimento', 'S', 'V'), (5102, 'Venda de mercadoria adquirida', 'S', 'V'),
  (5352, 'Prestação de serviço de transporte', 'S', 'F'), (1102, 'Compra para comercialização', 'E', 'C'),
  (1352, 'Aquisição de serviço de transporte', 'E', 'F');
INSERT OR IGNORE INTO "VORDA_MAT.CAMARA" (ID_CAMARA, DESCRICAO, ATIVO) VALUES
  (1, 'Câmara de resfriados', 1), (2, 'Câmara de congelados', 1), (3, 'Câmara desativada', 0);
INSERT OR IGNORE INTO "VORDA_VEN.TIPO_ATENDIMENTO" (ID_TIPO_ATENDIMENTO, DESCRICAO) VALUES
  (1, 'Autosserviço'), (2, 'Balcão');
INSERT OR IGNORE INTO "VORDA_FIN.CLIENTE_TAMANHO" (ID_CLIENTE_TAMANHO, DESCRICAO) VALUES (1, 'Pequeno'), (2, 'Grande');
INSERT OR IGNORE INTO "VORDA_FIN.CLIENTE_METRAGEM" (ID_CLIENTE_METRAGEM, DESCRICAO) VALUES (1, 'Até 200 m²'), (2, 'Acima de 200 m²');
INSERT OR IGNORE INTO "VORDA_FIN.CLIENTE_FUNCIONARIOS" (ID_CLIENTE_FUNCIONARIOS, DESCRICAO) VALUES (1, 'Até 10'), (2, 'Acima de 10');
INSERT OR IGNORE INTO "VORDA_FIN.CLIENTE_NIVEIS" (ID_CLIENTE_NIVEIS, DESCRICAO) VALUES (1, 'Um nível'), (2, 'Dois níveis');
INSERT OR IGNORE INTO "VORDA_VEN.PUBLICO_VENDAS" (ID_PUBLICO_VENDAS, DESCRICAO) VALUES (1, 'Varejo'), (2, 'Food service');
INSERT OR IGNORE INTO "VORDA_VEN.TIPO_ATENDIMENTO_ITEM" (ID_TIPO_ATENDIMENTO_ITEM, ID_TIPO_ATENDIMENTO, ID_CLIENTE_METRAGEM, ID_CLIENTE_FUNCIONARIOS, ID_CLIENTE_NIVEIS, BANDEJADO)
  SELECT 900 + M.ID_CLIENTE_METRAGEM, 1, M.ID_CLIENTE_METRAGEM,
         (SELECT MIN(F.ID_CLIENTE_FUNCIONARIOS) FROM "VORDA_FIN.CLIENTE_FUNCIONARIOS" F),
         (SELECT MIN(N.ID_CLIENTE_NIVEIS) FROM "VORDA_FIN.CLIENTE_NIVEIS" N), 1
    FROM "VORDA_FIN.CLIENTE_METRAGEM" M;
INSERT OR IGNORE INTO "VORDA_VEN.LAYOUT_EXP" (ID_LAYOUT_EXP, DESCRICAO, ATIVO, NOVO_LAYOUT) VALUES (3, 'Etiqueta de caixa', 1, 1);
UPDATE "VORDA_FIN.TIPO_CLIENTE" SET CODIGO_TIPO_CLIENTE = 'TC' || SEQUENCIAL_TIPO_CLIENTE WHERE CODIGO_TIPO_CLIENTE IS NULL;
UPDATE "VORDA_VEN.ENTIDADE" SET CODIGO_ENTIDADE = 1000 + ID_ENTIDADE WHERE CODIGO_ENTIDADE IS NULL;
INSERT OR IGNORE INTO "VORDA_PCP.PARAMETRO_BALANCA" (ID_PARAMETRO_BALANCA, ESTACAO, CODIGO_EMPRESA, NOME_ALIAS, PERMITE_ENDERECAR_CAMARA)
  SELECT 900 + CODIGO_EMPRESA, 'DEMO', CODIGO_EMPRESA, 'Balança da expedição', 1 FROM "VORDA_FIS.EMPRESA";
UPDATE "VORDA_VEN.PARAMETROS" SET HR_EXECUCAO_MAIOR_ACUMULO = 0 WHERE HR_EXECUCAO_MAIOR_ACUMULO IS NULL;
UPDATE "VORDA_VEN.PARAMETROS" SET HORA_BLOQUEIO_INATIVIDADE = 0 WHERE HORA_BLOQUEIO_INATIVIDADE IS NULL;
