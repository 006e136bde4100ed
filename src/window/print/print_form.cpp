#include "window/print/print_form.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "model/commands.h"
#include "model/device_models.h"
#include "model/model_counts.h"
#include "window/print/form_blocks.h"
#include "window/print/form_text.h"
#include "window/print/key_tables.h"

namespace zorvel::window::print {
namespace {

namespace cmd = model::cmd;

// Places the blocks of the form one below the other. Each block waits until the next one comes,
// so that the last can be kept on one page with what follows it (the footer).
class FormLayout {
  public:
    explicit FormLayout(PrintEngine& engine) : e_(engine) {}

    int y = 0;
    static constexpr int x0 = 0;

    // One block: laid out, checked against the page, drawn; y moves below it.
    void Block(const FormBlock& block) {
        const int height = DrawBlock(e_, x0, y, block, false).height;
        Place(height, [this, block](int top) { DrawBlock(e_, x0, top, block, true); });
    }
    void Block(const RTable& table) { Block(FormBlock{table, {}}); }

    // Two tables side by side, the second gap character widths right of the first; the page
    // check and the advance take the taller one, so that neither is cut off.
    void Beside(const RTable& left, const RTable& right, int gap) {
        const Extent first = e_.DrawTable(x0, y, left, false);
        const Extent second = e_.DrawTable(x0, y, right, false);
        Place(std::max(first.height, second.height), [this, left, right, first, gap](int top) {
            e_.DrawTable(x0, top, left, true);
            e_.DrawTable(x0 + first.width + e_.ColumnsWidth(gap), top, right, true);
        });
    }

    // The device table with the SIM table beside it, one row lower.
    void DeviceAndSim(const RTable& device, std::optional<RTable> sim) {
        const int row = e_.RowHeight();
        const int deviceHeight = e_.DrawTable(x0, y, device, false).height + row;
        const int height =
            std::max(deviceHeight, sim ? row + e_.DrawTable(x0, y, *sim, false).height : 0);
        Place(height, [this, device, sim, row](int top) {
            e_.DrawTable(x0, top, device, true);
            if (sim) {
                // 39.5 character widths from the left edge.
                e_.DrawTable(x0 + (e_.ColumnsWidth(79) + 1) / 2, top + row, *sim, true);
            }
        });
    }

    // Draws the waiting block; keep is the height below it that must share its page when a page
    // can hold both.
    void Flush(int keep = 0) {
        if (!pendingDraw_) {
            return;
        }
        const int height = pendingHeight_;
        const bool together = e_.Fits(0, height + keep);
        y = e_.NextPosition(y, together ? height + keep : height);
        const std::function<void(int top)> draw = std::exchange(pendingDraw_, nullptr);
        draw(y);
        y += e_.HalfRow() + height;
    }

  private:
    void Place(int height, std::function<void(int top)> draw) {
        Flush();
        pendingHeight_ = height;
        pendingDraw_ = std::move(draw);
    }

    PrintEngine& e_;
    // The block laid out but not drawn yet (no draw: none), and its height.
    int pendingHeight_ = 0;
    std::function<void(int top)> pendingDraw_;
};

// The footer stands this many rows below the last block.
constexpr int kFooterGapRows = 4;

// The height the footer needs below the bottom of the last block, the gap included.
int FooterKeep(const PrintEngine& engine) {
    return (kFooterGapRows + 1) * engine.RowHeight();
}

void Footer(PrintEngine& engine, int y, const PrintOptions& options) {
    const int row = engine.RowHeight();
    y = engine.NextPosition(y, row);
    engine.DrawText(true, FormLayout::x0, y + row, Cp("Дата печати:") + options.printDate, kNormal);
    const std::string signature =
        Cp("Подпись:") + std::string(11, ' ') + "/" + std::string(20, ' ') + "/";
    engine.DrawText(true, engine.PrintableWidth() - engine.TextWidth(signature, kNormal) - 150,
                    y + row, signature, kNormal);
}

}  // namespace

void PrintForm(PrintEngine& engine, const model::T_ComDevice_Config& config,
               const PrintOptions& options) {
    const auto has = [&config](std::uint8_t key) { return config.HasParam(key); };
    const int row = engine.RowHeight();
    FormLayout form(engine);

    engine.DrawText(true, form.x0, row, HeaderLine(config), kBold | kUnderline);
    form.y += row;
    form.Block(FileKeyBlock(config, options));
    form.DeviceAndSim(DeviceTable(config, options),
                      has(cmd::ph) ? std::optional<RTable>(SimTable(config)) : std::nullopt);
    if (has(cmd::pe)) {
        form.Beside(ModesTable(config), ModesSideTable(config), 1);
    } else {
        form.Beside(SignalTable(config), CommonTable(config), 1);
    }
    if (has(cmd::se)) {
        form.Block(SnmpTable(config));
    }
    // Without partitions the single exit delay is already among the common parameters.
    if (has(cmd::xo) && model::PartitionCount() > 0) {
        form.Block(ExitDelayTable(config));
    }
    if (!has(cmd::pe)) {
        form.Block(LoopsBlock(config));
    }
    if (has(cmd::rm)) {
        form.Block(RelaysBlock(config));
    }
    if (has(cmd::sn)) {
        form.Beside(SmsKeysTable(config), SmsTable(config), 2);
    }
    if (has(cmd::dn)) {
        form.Block(DialingBlock(config));
    }
    if (has(cmd::gi)) {
        form.Beside(IpTable(config, options), SessionTable(config), 1);
    }
    if (has(cmd::sm)) {
        form.Block(GprsTable(config, options));
    }
    if (has(cmd::ie)) {
        form.Block(LanTable(config));
        form.Block(EthernetTable(config));
    }
    if (has(cmd::ws)) {
        form.Block(WifiTable(config, options));
    }
    if (has(cmd::mr)) {
        form.Block(Rs485Table(config));
    }
    if (has(cmd::rf)) {
        form.Block(RadioTable(config));
    }
    if (has(cmd::ha)) {
        form.Block(UpdateTable(config));
    }
    // The footer never stands alone on a page: the last block (or keys table) goes with it.
    int footer = 0;
    if (has(cmd::ua)) {
        form.Flush();
        const LastTable keys =
            PrintKeys(engine, form.x0, form.y, config, options, FooterKeep(engine));
        footer = keys.y + kFooterGapRows * row + keys.height;
    } else {
        form.Flush(engine.HalfRow() + FooterKeep(engine));
        footer = form.y + kFooterGapRows * row;
    }
    Footer(engine, footer, options);
}

std::string JobTitle(const model::T_ComDevice_Config& config) {
    const std::string& name = model::DeviceModel(config.Model()).MenuText;
    if (!config.HasParam(cmd::pe)) {
        return name + "(" + FormIdentifier(config) + ")";
    }
    if (!config.HasParam(cmd::gi)) {
        return name;
    }
    return name + "(" + config.ParamText(cmd::oa, 0, 1) + " " + FormIdentifier(config) + ")";
}

}  // namespace zorvel::window::print
