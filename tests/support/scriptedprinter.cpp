#include "scriptedprinter.h"

PrintOutcome ScriptedPrinter::print(const PrintDocument &document)
{
    printed.append(document);
    if (whileWaiting)
        whileWaiting();
    return outcome;
}

bool ScriptedPrinter::saveAsPdf(const PrintDocument &document, const QString &fileName)
{
    saved.append({fileName, document});
    return saveResults.isEmpty() || saveResults.takeFirst();
}
