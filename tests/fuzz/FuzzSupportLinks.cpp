// The support desk's links and attachments: a link that opens the game names a folder and a file, the
// attachment it fetches is a grant, and the record of applied attachments is kept in the store.
#include "FuzzSupport.h"

#include "foundation/helpers/JsonHelper.h"
#include "online/HSXAttachment.h"
#include "ui/UIMain.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    if (size == 0) return 0;
    const std::string text(fuzz::Text(data + 1, size - 1));
    switch (data[0] % 3) {
    case 0: {
        std::string failure;
        if (auto link = HSXAttachment::ParseLink(text, failure)) {
            // Both pieces end up in a download address: only plain pieces may pass.
            if (!HSXAttachment::IsValidPiece(link->folder) || !HSXAttachment::IsValidPiece(link->fileId))
                fuzz::Fail("a link passed with a piece that is not plain");
        } else if (failure.empty()) {
            fuzz::Fail("a refused link gave no reason");
        }
        (void)HSXAttachment::PercentEncode(text);
        break;
    }
    case 1:
        // As the grant is read when it lands, and again after a restart for its jumps.
        (void)Toolbox::JsonHelper::DeserializeJson<UIMain::HelpshiftAttachmentObject>(text);
        fuzz::ReadWriteRead<UIMain::HelpshiftAttachmentObject>(text);
        break;
    default:
        fuzz::ReadWriteRead<HSXAttachment::SaveData>(text);
        break;
    }
    return 0;
}
