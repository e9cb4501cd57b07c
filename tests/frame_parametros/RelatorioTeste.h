#pragma once
// What the print form's tests share: a report of products for a descendant of the print form,
// and the export dialog's messages.
#include <string>
#include <string_view>

namespace vorda::test {

inline constexpr const char* kExportacaoSucesso = "Relatório exportado com sucesso";
inline constexpr const char* kExportacaoSobrescrever =
    "O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?";
inline constexpr const char* kExportacaoVisualizar = "Exportação concluída! \r\nDeseja visualizar a planilha?";

// The table of products, its source and a report with one detail line per product: the objects
// a print form's descendant adds.
inline constexpr std::string_view kRelatorioProdutos = R"(
  object Tabela: MemTable
    FieldDefs = ('CODIGO:String:10' 'NOME:String:40')
  end
  object DS_Tabela: DataSource
    DataSet = Tabela
  end
  object Relatorio: Report
    DataSource = DS_Tabela
    object Detalhe: ReportBand
      BandType = btDetail
      Height = 10
      object T_Codigo: ReportDBText
        DataField = 'CODIGO'
        Width = 30
      end
      object T_Nome: ReportDBText
        DataField = 'NOME'
        Left = 40
        Width = 80
      end
    end
  end
)";

// A print form descendant's resource: its head (the "inherited" line and its own properties),
// the report of products, and its end.
inline std::string FormularioComRelatorio(std::string_view cabecalho)
{
    return std::string(cabecalho) + std::string(kRelatorioProdutos) + "end\n";
}

}  // namespace vorda::test
