/*
 * Puts the types of the remarks feature into the type registry, each under a name beginning with
 * "Remarks.".
 */
#include "meta/register_feature_types.h"
#include "meta/remarks/remarks.h"

namespace mv8k::meta {

void RegisterRemarksTypes() {
    using namespace registration;
    Add<RemarksManager>("Remarks.RemarksManager");
    Add<RemarksFeature>("Remarks.RemarksFeature");
    Add<RemarkStateDataTranslator>("Remarks.RemarkStateDataTranslator");
}

}  // namespace mv8k::meta
