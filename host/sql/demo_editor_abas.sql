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
