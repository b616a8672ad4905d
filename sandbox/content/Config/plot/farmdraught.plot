<!-- A draught in the clean air of Mill Farm, for a traveller on Wenna's errand. -->
<plot index="3">
  <step at="0" type="TITLEMSG" text="The clean air of Mill Farm" speed="0.6" time="2.5" path="" action="0"/>
  <step at="3" type="PLOTEND"/>
</plot>
