/*
 * Exports a small grouped grid to a spreadsheet file and reads the file back to compare it cell by
 * cell. A form declared as text supplies an in-memory table, a grid grouped by region and one
 * hidden column. The scripted user answers the file dialog and the closing message, so those
 * answers are queued before the export is called. The main test runs once for each file format; a
 * separate one covers a refused name and a cancelled dialog.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "frame_roteirizacao/RotinasHost.h"
#include "platform/sheet/ReadBack.h"
#include "platform/sheet/Workbook.h"
#include "platform/text/DateTime.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedUser.h"
#include "support/TestHost.h"

namespace vorda::frame_roteirizacao {
namespace {

using db::Variant;

// GroupIndex turns colRegiao into the grouping column, so its value appears in the group rows and
// it gets no column of its own. colValor and colData take the next two places after colCodigo, and
// colOculto must not reach the file.
constexpr std::string_view kGrade = R"(
object F_Grade: TF_Grade
  object T_Dados: MemTable
    FieldDefs = ('CODIGO:String:10' 'REGIAO:String:20' 'VALOR:Float' 'DATA:DateTime' 'OCULTO:String:5')
  end
  object DS_Dados: DataSource
    DataSet = T_Dados
  end
  object cxGrid: GridControl
    object cxGridDBTV: GridTableView
      DataSource = DS_Dados
      object colRegiao: GridColumn
        FieldName = 'REGIAO'
        Caption = 'Região'
        GroupIndex = 0
      end
      object colCodigo: GridColumn
        FieldName = 'CODIGO'
        Caption = 'Código'
        Width = 70
      end
      object colValor: GridColumn
        FieldName = 'VALOR'
        Caption = 'Valor'
      end
      object colData: GridColumn
        FieldName = 'DATA'
        Caption = 'Data'
      end
      object colOculto: GridColumn
        FieldName = 'OCULTO'
        Visible = False
      end
    end
  end
end
)";

class TF_Grade : public ui::Form {
public:
    using Form::Form;
    // Ties the form text to the class and binds two of its components by name to the members
    // below. The names must match those in kGrade.
    static void Publish(ui::Publisher& p)
    {
        p.Resource("U_Grade.form", kGrade);
        p.Field("T_Dados", &TF_Grade::T_Dados);
        p.Field("cxGrid", &TF_Grade::cxGrid);
    }
    db::DataSet* T_Dados = nullptr;
    ui::GridControl* cxGrid = nullptr;
};

// Pairs an extension, which selects the format to write, with the reader that understands it.
struct Formato {
    const char* extensao;
    test::ReadWorkbook (*leitor)(const std::filesystem::path&);
};

class ExportaGrid : public ::testing::TestWithParam<Formato> {
protected:
    // The rows arrive as Sul, Norte, Sul, so the grid has to sort and gather them to show two
    // groups. The codes have leading zeros, which would be lost if they were exported as numbers,
    // and each Null falls in a different typed column.
    void SetUp() override
    {
        form.reset(ui::Create<TF_Grade>(nullptr));
        form->T_Dados->Open();
        const double dia = text::EncodeDateTime({2026, 12, 14});
        form->T_Dados->AppendRecord({Variant::String("00123"), Variant::String("Sul"), Variant::Double(1234.5),
                                     Variant::DateTime(dia), Variant::String("x")});
        form->T_Dados->AppendRecord({Variant::String("0042"), Variant::String("Norte"), Variant::Double(-2),
                                     Variant::Null(), Variant::String("y")});
        form->T_Dados->AppendRecord({Variant::String("7"), Variant::String("Sul"), Variant::Null(),
                                     Variant::DateTime(dia + 1), Variant::String("z")});
    }
    ui::GridTableView& Vista() const { return *form->cxGrid->ActiveView(); }

    // Members are destroyed in reverse order, so the form goes first and the user outlives the
    // scope that refers to it.
    ui::ScriptedUser user;
    ui::ScopedUser scoped{user};
    test::TempDir pasta;
    ui::Owned<TF_Grade> form;
};

INSTANTIATE_TEST_SUITE_P(Formats, ExportaGrid,
                         ::testing::Values(Formato{".xls", test::ReadXls}, Formato{".xlsx", test::ReadXlsx}));

TEST_P(ExportaGrid, WritesTheVisibleColumnsWithEveryGroupOpenAndTypedCells)
{
    const auto arquivo = (pasta / (std::string("grade") + GetParam().extensao)).string();
    user.ExpectFileDialog(arquivo).ExpectBox("Exportação do grid concluída.", ui::mrOk);
    // Two display rows mean that just the group headings show; the export has to open the groups
    // to reach the records.
    ASSERT_EQ(Vista().DisplayRowCount(), 2);  // both groups closed
    ExportaGridExcel(*form->cxGrid);
    const test::ReadWorkbook lido = GetParam().leitor(arquivo);
    struct Esperada {
        int linha, coluna;
        const char* tipo;
        const char* valor;
    };
    // Rows and columns count from 1. Row 1 holds the captions, and each group takes a heading row
    // followed by its records: Norte in rows 2 and 3, Sul in rows 4 to 6. Dates are day numbers,
    // so dia + 1 reads back as December 15.
    for (const Esperada& e : {
             Esperada{1, 1, "text", "Código"},
             Esperada{1, 2, "text", "Valor"},
             Esperada{1, 3, "text", "Data"},
             Esperada{2, 1, "text", "Região : Norte"},
             Esperada{3, 1, "text", "0042"},
             Esperada{3, 2, "number", "-2"},
             Esperada{4, 1, "text", "Região : Sul"},
             Esperada{5, 1, "text", "00123"},
             Esperada{5, 2, "number", "1234.5"},
             Esperada{5, 3, "date", "2026-12-14T00:00:00"},
             Esperada{6, 1, "text", "7"},
             Esperada{6, 3, "date", "2026-12-15T00:00:00"},
         }) {
        SCOPED_TRACE(testing::Message() << "row " << e.linha << " column " << e.coluna);
        // Stops here when the cell is absent, so At() is not asked for a cell that does not exist.
        ASSERT_TRUE(lido.Has(e.linha, e.coluna));
        EXPECT_EQ(lido.At(e.linha, e.coluna).kind, e.tipo);
        EXPECT_EQ(lido.At(e.linha, e.coluna).value, e.valor);
    }
    EXPECT_FALSE(lido.Has(3, 3));  // a null is an empty cell
    EXPECT_FALSE(lido.Has(1, 4));  // the hidden column is not exported
    // Twelve cells are listed above, so an equal total rules out extra ones, such as a cell at row
    // 6, column 2 for the Null value.
    EXPECT_EQ(lido.cells.size(), 12u);
    EXPECT_EQ(Vista().DisplayRowCount(), 2);  // the groups the user had closed are closed again
    user.Verify();
}

TEST(ExportaGridExcel, ANameWithoutASpreadsheetExtensionIsRefused)
{
    ui::ScriptedUser user;
    ui::ScopedUser scoped{user};
    test::TempDir pasta;
    ui::Owned<TF_Grade> form(ui::Create<TF_Grade>(nullptr));
    user.ExpectFileDialog((pasta / "grade").string());
    try {
        ExportaGridExcel(*form->cxGrid);
        // Does not leave the test, unlike FAIL(), so the cancelled dialog below is still tried.
        ADD_FAILURE() << "exported to grade.Null";
    } catch (const std::runtime_error& erro) {
        EXPECT_STREQ(erro.what(), "Extensão de arquivo não suportada!");
    }
    user.ExpectFileDialog(std::nullopt);
    ExportaGridExcel(*form->cxGrid);  // cancelled: nothing, no message
    // Covers both calls: neither the refused name nor the cancelled dialog may leave a file
    // behind.
    EXPECT_TRUE(std::filesystem::is_empty(pasta.path()));
    user.Verify();
}

}  // namespace
}  // namespace vorda::frame_roteirizacao
